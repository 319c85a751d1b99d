/*
 * Pairs row types with keyed tables for the town's buildings, areas, unlocks and tasks. All rows
 * are AnyForm, so packing checks these tables and then ships their JSON text unchanged. Tables
 * whose rows repeat an id or area use a second column to tell those rows apart; the others are
 * keyed by one column.
 */
#pragma once

// The town map: its buildings, its areas and what unlocks them, and its tasks.

#include "tables/model/Families.h"

// clang-format off

TESSARY_ROW(BuildingTableItem, AnyForm,
    (Integer, id) (Text, group) (Integer, cameradis) (Integer, animation) (Integer, canattack) (Integer, smoke)
    (Integer, icon) (Integer, showtype))
class BuildingTable : public Tables::OneKeyTable<&BuildingTableItem::id> {};

TESSARY_ROW(BuildingOtherTableItem, AnyForm,
    (Integer, id) (Integer, name) (Integer, des) (Text, model) (Text, icon) (Integer, star) (Integer, type)
    (Integer, subtype) (Integer, move) (Integer, step) (Integer, buildingnum) (Integer, unlock) (Integer, consume)
    (Integer, spacex) (Integer, spacey) (Integer, isopen) (Integer, canattack) (Integer, smoke) (Integer, zone)
    (Integer, layer) (Integer, action))
class BuildingOtherTable : public Tables::OneKeyTable<&BuildingOtherTableItem::id> {};

// The key joins id and buildinglevel, so one id can have a row for each level. This table also
// gets an extra "Items" property when its type is described.
TESSARY_ROW(BuildingFunctionTableItem, AnyForm,
    (Integer, id) (Text, name) (Text, des) (Integer, model) (Integer, icon) (Integer, moveable)
    (Integer, buildinglevel) (Integer, unlocklevel) (Integer, corelevel) (Integer, consume) (Integer, time)
    (Integer, spacex) (Integer, spacey) (Integer, effect))
class BuildingFunctionTable
    : public Tables::TwoKeyTable<&BuildingFunctionTableItem::id, &BuildingFunctionTableItem::buildinglevel> {};

TESSARY_ROW(AreaTableItem, AnyForm,
    (Integer, area) (Integer, mapid) (Text, areanode) (Integer, level) (Text, blockname) (Text, picture)
    (Text, camerapos) (Text, effect) (Text, effectpos) (Integer, rewards_1) (Integer, rewards_2) (Integer, rewards_3))
class AreaTable : public Tables::OneKeyTable<&AreaTableItem::area> {};

TESSARY_ROW(UnlockAreaTableItem, AnyForm,
    (Integer, area) (Integer, blockid) (Integer, unlocklevel) (Integer, compose) (Integer, layer))
class UnlockAreaTable : public Tables::TwoKeyTable<&UnlockAreaTableItem::area, &UnlockAreaTableItem::blockid> {};

// The second key is the Text column unlockitemname, not a number. Positions and rotations are
// Integer columns, so a JSON value of 1.5 makes the load raise, while 1.0 is stored as 1.
TESSARY_ROW(UnlockDecorateTableItem, AnyForm,
    (Integer, area) (Text, unlockitemname) (Integer, unlocklevel) (Integer, posx) (Integer, posy) (Integer, posz)
    (Integer, rotatex) (Integer, rotatey) (Integer, rotatez))
class UnlockDecorateTable
    : public Tables::TwoKeyTable<&UnlockDecorateTableItem::area, &UnlockDecorateTableItem::unlockitemname> {};

TESSARY_ROW(TaskTableItem, AnyForm,
    (Integer, id) (Integer, taskname) (Integer, area) (Integer, marking) (Integer, buildingid_1)
    (Integer, buildingid_2) (Integer, buildingid_3) (Integer, star) (Integer, time) (Integer, taskconsume)
    (Integer, nexttask_1) (Integer, nexttask_2) (Integer, nexttask_3))
class TaskTable : public Tables::OneKeyTable<&TaskTableItem::id> {};

// clang-format on
