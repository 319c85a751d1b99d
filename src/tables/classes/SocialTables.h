/*
 * Pairs row types with keyed tables for activities, cards, events, steals, mail and sharing. Each
 * table class names its key columns as members of the row declared just before it, and its base
 * class decides how those keys are used. The row's form matters when a table is packed: an AnyForm
 * table ships as its JSON source, while the two BinaryOnly ones, CollectrateTable and
 * StealParamTable, are converted to the binary form. Column names take part in loading, so they
 * must match the data exactly.
 */
#pragma once

// Activities, the card collection, events, steals, mail and sharing.

#include "tables/model/Families.h"

// clang-format off

TESSARY_ROW(ActivityTableItem, AnyForm,
    (Integer, id) (Integer, type) (Integer, name) (Text, icon) (Integer, position) (Integer, resourceid)
    (Text, picture) (Integer, descid) (Integer, pushid) (Integer, levelmin) (Integer, levelmax) (Integer, starttime)
    (Integer, endtime) (Integer, awardtime) (Integer, version) (Integer, show))
class ActivityTable : public Tables::OneKeyTable<&ActivityTableItem::id> {};

// Targets and loot ids form numbered pairs, target_1 with lootid_1 up to target_21 with lootid_21,
// each a separate member. A JSON row that lacks some of them still loads: the missing field is
// logged and its member keeps the value that the new row started with. A 22nd pair in the data
// would be ignored until its columns are added here.
TESSARY_ROW(ActivityRewardTableItem, AnyForm,
    (Integer, id) (Integer, type) (Integer, cyclestage) (Integer, subid) (Integer, target_1) (Integer, lootid_1)
    (Integer, target_2) (Integer, lootid_2) (Integer, target_3) (Integer, lootid_3) (Integer, target_4)
    (Integer, lootid_4) (Integer, target_5) (Integer, lootid_5) (Integer, target_6) (Integer, lootid_6)
    (Integer, target_7) (Integer, lootid_7) (Integer, target_8) (Integer, lootid_8) (Integer, target_9)
    (Integer, lootid_9) (Integer, target_10) (Integer, lootid_10) (Integer, target_11) (Integer, lootid_11)
    (Integer, target_12) (Integer, lootid_12) (Integer, target_13) (Integer, lootid_13) (Integer, target_14)
    (Integer, lootid_14) (Integer, target_15) (Integer, lootid_15) (Integer, target_16) (Integer, lootid_16)
    (Integer, target_17) (Integer, lootid_17) (Integer, target_18) (Integer, lootid_18) (Integer, target_19)
    (Integer, lootid_19) (Integer, target_20) (Integer, lootid_20) (Integer, target_21) (Integer, lootid_21))
class ActivityRewardTable : public Tables::OneKeyTable<&ActivityRewardTableItem::id> {};

TESSARY_ROW(ActivityStageMissionTableItem, AnyForm,
    (Integer, id) (Integer, eventtype) (Integer, languageid) (Integer, num) (Integer, showindex))
class ActivityStageMissionTable
    : public Tables::TwoKeyTable<&ActivityStageMissionTableItem::id, &ActivityStageMissionTableItem::showindex> {};

TESSARY_ROW(CollectTableItem, AnyForm,
    (Integer, id) (Integer, cardid) (Integer, name) (Text, setpic) (Integer, colortype) (Text, background)
    (Integer, like) (Integer, quality) (Integer, unlocktype) (Integer, unlockvalue) (Integer, groupnameid)
    (Integer, loot_1) (Integer, loot_2))
class CollectTable : public Tables::TwoKeyTable<&CollectTableItem::id, &CollectTableItem::cardid> {};

TESSARY_ROW(CollectCardsTableItem, AnyForm,
    (Integer, type) (Integer, itemid) (Integer, activityitemid) (Integer, consume) (Integer, starpreview_1)
    (Integer, starpreview_2))
class CollectCardsTable : public Tables::OneKeyTable<&CollectCardsTableItem::type> {};

// The capitals in Quality, Num and Rate count, because loading compares names with case; a JSON
// key "quality" would fill nothing.
TESSARY_ROW(CollectrateTableItem, BinaryOnly,
    (Integer, Quality) (Integer, Num) (Integer, Rate))
class CollectrateTable : public Tables::LegacyTable<&CollectrateTableItem::Quality, &CollectrateTableItem::Num> {};

TESSARY_ROW(EventCardTableItem, AnyForm,
    (Integer, id) (Integer, eventid) (Integer, effecttype) (Integer, params_1) (Integer, params_2) (Integer, params_3)
    (Integer, params_4) (Integer, params_5) (Integer, params_6))
class EventCardTable : public Tables::TwoKeyTable<&EventCardTableItem::id, &EventCardTableItem::eventid> {};

// The key is a Text column, and the table asks for repeated levels to be refused rather than
// taking the default of its family. The bet columns are Text too, so a JSON number there is kept
// as text: 5 and 5.0 both become "5".
TESSARY_ROW(StealParamTableItem, BinaryOnly,
    (Text, level) (Integer, angle1) (Text, bet) (Integer, color1) (Integer, angle2) (Text, bet2) (Integer, color2)
    (Integer, angle3) (Text, bet3) (Integer, color3) (Integer, speed) (Integer, second_angle1) (Text, second_bet1)
    (Integer, second_angle2) (Text, second_bet2) (Integer, second_speed) (Integer, second_speed_back))
class StealParamTable : public Tables::OneKeyTable<&StealParamTableItem::level, Tables::Repeats::Refused> {};

// The lootstr columns are Integer despite their name, so a JSON string in one must parse as a
// whole number or the load raises.
TESSARY_ROW(MailBoxTableItem, AnyForm,
    (Integer, type) (Integer, subtype) (Integer, avatar) (Text, avataricon) (Integer, title) (Integer, content)
    (Integer, expiretime) (Integer, lootstr_1) (Integer, lootstr_2) (Integer, lootstr_3) (Integer, lootstr_4))
class MailBoxTable : public Tables::TwoKeyTable<&MailBoxTableItem::type, &MailBoxTableItem::subtype> {};

TESSARY_ROW(ShareTableItem, AnyForm,
    (Integer, id) (Text, type) (Text, channel) (Integer, limit) (Integer, btntext) (Integer, description)
    (Integer, title) (Integer, hashtag) (Integer, quote) (Text, picture) (Integer, loot_1) (Integer, loot_2)
    (Integer, iosswitch) (Integer, androidswitch))
class ShareTable : public Tables::OneKeyTable<&ShareTableItem::id> {};

// clang-format on
