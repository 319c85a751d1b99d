/*
 * Declares row classes and the tables that hold them. TESSARY_ROW takes a class name, a form and
 * the typed columns, and the table class below it names its key by a pointer to one or two of
 * those columns. TableManager holds such tables as members and looks rows up by these keys, so
 * changing a key column changes what its callers must pass.
 */
#pragma once

// Items, dishes, the shop and gifts.

#include "tables/model/Families.h"

// clang-format off

TESSARY_ROW(ItemTableItem, AnyForm,
    (Integer, itemid) (Integer, name) (Integer, desc) (Integer, showtype) (Text, icon) (Integer, version)
    (Integer, effecttype) (Integer, param_1) (Integer, param_2) (Integer, param_3) (Integer, param_4)
    (Integer, param_5) (Integer, param_6) (Integer, param_7) (Integer, param_8) (Integer, param_9) (Integer, param_10)
    (Integer, param_11) (Integer, param_12))
class ItemTable : public Tables::OneKeyTable<&ItemTableItem::itemid> {};

TESSARY_ROW(FoodTableItem, AnyForm,
    (Integer, id) (Integer, type) (Integer, kitchenid) (Text, model) (Text, icon) (Text, anim))
class FoodTable : public Tables::OneKeyTable<&FoodTableItem::id> {};

// The key is the order's id; a search by foodid has to walk the rows, as
// GetFoodUnlockLevelByFoodID does.
TESSARY_ROW(OrderTableItem, AnyForm,
    (Integer, id) (Integer, endlevel) (Integer, foodid))
class OrderTable : public Tables::OneKeyTable<&OrderTableItem::id> {};

// The price is text here, whereas GiftTableItem keeps its price as an integer.
TESSARY_ROW(ShopTableItem, AnyForm,
    (Integer, id) (Integer, loot_1) (Integer, type) (Text, price) (Integer, buytype) (Text, icon) (Integer, des)
    (Integer, show) (Integer, version) (Integer, tag) (Integer, showorder) (Text, name))
class ShopTable : public Tables::OneKeyTable<&ShopTableItem::id> {};

// The trailing underscore is needed because typename is a C++ keyword.
TESSARY_ROW(ShopTypeTableItem, AnyForm,
    (Integer, id) (Integer, type) (Integer, typename_) (Text, icon) (Integer, sequence))
class ShopTypeTable : public Tables::OneKeyTable<&ShopTypeTableItem::id> {};

// A row is identified by activity and goods together, in that order, which is also the order of
// key and subKey in the manager's look-up.
TESSARY_ROW(ShopActivityTableItem, AnyForm,
    (Integer, activityid) (Integer, goodsid) (Integer, des) (Integer, loot_1))
class ShopActivityTable
    : public Tables::TwoKeyTable<&ShopActivityTableItem::activityid, &ShopActivityTableItem::goodsid> {};

TESSARY_ROW(FastBuyTableItem, AnyForm,
    (Integer, id) (Integer, type) (Integer, term) (Integer, termmin) (Integer, termmax) (Text, goods1) (Text, goods2))
class FastBuyTable : public Tables::OneKeyTable<&FastBuyTableItem::id> {};

// Gifts are keyed by productid; there is no plain id column.
TESSARY_ROW(GiftTableItem, AnyForm,
    (Integer, productid) (Integer, type) (Text, picture) (Integer, amount) (Integer, discount) (Text, icon)
    (Integer, iconad) (Integer, period) (Integer, countdown) (Integer, price) (Integer, startlevel)
    (Integer, endlevel) (Integer, interval) (Integer, times) (Integer, loot_1) (Integer, loot_2) (Integer, loot_3)
    (Integer, loot_4) (Integer, version) (Integer, priority))
class GiftTable : public Tables::OneKeyTable<&GiftTableItem::productid> {};

// clang-format on
