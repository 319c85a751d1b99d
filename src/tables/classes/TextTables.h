/*
 * Pairs row types with one-key tables for texts, error codes, client settings, links, menus and
 * guide steps. The language tables share the columns id and text, and LanguageTable adds a
 * description. LinkTable is the one BinaryOnly table here, so packing converts it while the others
 * ship as JSON.
 */
#pragma once

// Texts and client settings.

#include "tables/model/Families.h"

// clang-format off

TESSARY_ROW(LanguageTableItem, AnyForm,
    (Integer, id) (Text, text) (Text, description))
class LanguageTable : public Tables::OneKeyTable<&LanguageTableItem::id> {};

TESSARY_ROW(Language_ENTableItem, AnyForm,
    (Integer, id) (Text, text))
class Language_ENTable : public Tables::OneKeyTable<&Language_ENTableItem::id> {};

TESSARY_ROW(Language_DETableItem, AnyForm,
    (Integer, id) (Text, text))
class Language_DETable : public Tables::OneKeyTable<&Language_DETableItem::id> {};

TESSARY_ROW(Language_TCTableItem, AnyForm,
    (Integer, id) (Text, text))
class Language_TCTable : public Tables::OneKeyTable<&Language_TCTableItem::id> {};

TESSARY_ROW(ErroeCodeTableItem, AnyForm,
    (Integer, errorcode) (Integer, languageid) (Text, text))
class ErroeCodeTable : public Tables::OneKeyTable<&ErroeCodeTableItem::errorcode> {};

// Key and value are both Text, so a JSON number is stored as text: 2.0 becomes "2".
TESSARY_ROW(PublicClientTableItem, AnyForm,
    (Text, key) (Text, value))
class PublicClientTable : public Tables::OneKeyTable<&PublicClientTableItem::key> {};

TESSARY_ROW(LinkTableItem, BinaryOnly,
    (Integer, id) (Text, description) (Text, content))
class LinkTable : public Tables::OneKeyTable<&LinkTableItem::id, Tables::Repeats::Refused> {};

TESSARY_ROW(MenuTableItem, AnyForm,
    (Integer, id) (Text, key) (Integer, contentid) (Text, content) (Text, icon) (Integer, isshow))
class MenuTable : public Tables::OneKeyTable<&MenuTableItem::id> {};

// delayshowfinger is the one Real column, so it takes 0.5, which an Integer column such as
// showtype would refuse.
TESSARY_ROW(GuideTableItem, AnyForm,
    (Integer, id) (Integer, order) (Text, content) (Text, camerapos) (Text, dialogdir) (Text, showpart)
    (Text, fingerpos) (Real, delayshowfinger) (Text, eventname) (Integer, showtype) (Integer, masktype)
    (Text, clickaction) (Integer, clickactionid) (Integer, showarrow) (Integer, nextid))
class GuideTable : public Tables::OneKeyTable<&GuideTableItem::id> {};

// clang-format on
