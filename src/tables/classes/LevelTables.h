/*
 * Pairs a row type with the table class that holds it, for levels, loot and costs. Each
 * TESSARY_ROW names typed columns, and the class after it takes members of that row as its key, so
 * renaming a key column means changing both. Column names are also the JSON keys that loading
 * matches, so they have to agree with the table files.
 */
#pragma once

// Levels, loot and costs.

#include "tables/model/Families.h"

// clang-format off

TESSARY_ROW(LevelTableItem, AnyForm,
    (Integer, levelid) (Integer, buildingid) (Integer, rankprice_1) (Integer, rankprice_2) (Integer, rankprice_3)
    (Integer, rankprice_4) (Integer, rankprice_5) (Integer, orderreward) (Integer, neworder))
class LevelTable : public Tables::TwoKeyTable<&LevelTableItem::levelid, &LevelTableItem::buildingid> {};

// The key is levelid alone although buildingid is also a column; LevelTable above keys on both.
TESSARY_ROW(LevelBonusTableItem, AnyForm,
    (Integer, levelid) (Integer, buildingid) (Integer, passbonus_1) (Integer, passbonus_2) (Integer, invitebonus)
    (Integer, area))
class LevelBonusTable : public Tables::OneKeyTable<&LevelBonusTableItem::levelid> {};

TESSARY_ROW(LevelFactorTableItem, AnyForm,
    (Integer, level) (Integer, multiply))
class LevelFactorTable : public Tables::OneKeyTable<&LevelFactorTableItem::level> {};

TESSARY_ROW(LevelHammerTableItem, AnyForm,
    (Integer, id) (Integer, ordernum) (Integer, lootid))
class LevelHammerTable : public Tables::TwoKeyTable<&LevelHammerTableItem::id, &LevelHammerTableItem::ordernum> {};

TESSARY_ROW(MultiplyOpenTableItem, AnyForm,
    (Integer, multiply) (Integer, levelid) (Integer, dicerequire))
class MultiplyOpenTable : public Tables::OneKeyTable<&MultiplyOpenTableItem::multiply> {};

TESSARY_ROW(LootTableItem, AnyForm,
    (Integer, lootid) (Integer, loottype) (Integer, itemid) (Integer, minnum) (Integer, maxnum))
class LootTable : public Tables::GroupedTable<&LootTableItem::lootid> {};

// Rows of one consumeid are told apart by levelmin; levelmax is plain data outside the key.
TESSARY_ROW(ConsumeTableItem, AnyForm,
    (Integer, consumeid) (Integer, levelmin) (Integer, levelmax) (Integer, consumetype) (Integer, itemid)
    (Integer, num))
class ConsumeTable : public Tables::TwoKeyTable<&ConsumeTableItem::consumeid, &ConsumeTableItem::levelmin> {};

// clang-format on
