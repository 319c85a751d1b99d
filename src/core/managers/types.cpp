/*
 * Describes an enum, two managers and a scene component to the type registry, tying C++ members to
 * string names. The members are template arguments, so renaming one in its class breaks the build
 * here, while a changed string still compiles and only alters the registered name.
 */
#include "core/managers/CheckTextLengthManager.h"
#include "core/managers/DataManager.h"
#include "core/managers/GameStatsDisplay.h"
#include "engine/types/Describer.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/TextLabel.h"

using namespace Engine;
using namespace Velmor::Manager;

void DescribeManagerTypes(Types& types) {
    // Values start at 1 and run to 4 for `UTF8`, so 0 matches no listed name.
    types.Enum<SplitType>("Velmor.Manager.SplitType", {{"ASCII", SplitType::ASCII},
                                                       {"GB", SplitType::GB},
                                                       {"Unicode", SplitType::Unicode},
                                                       {"UTF8", SplitType::UTF8}});

    types.Class<CheckTextLengthManager, BaseManager>("Velmor.Manager.CheckTextLengthManager")
        .Field<&CheckTextLengthManager::input>("input")
        .Field<&CheckTextLengthManager::m_SplitType>("m_SplitType")
        .Method<&CheckTextLengthManager::SplitNameByUTF8>("SplitNameByUTF8")
        .Method<&CheckTextLengthManager::SplitNameByUnicode>("SplitNameByUnicode")
        .Method<&CheckTextLengthManager::SplitNameByGB>("SplitNameByGB")
        .Method<&CheckTextLengthManager::SplitNameByASCII>("SplitNameByASCII");

    // The field and the two accessors reach the same shared pointer, so a change made through one
    // is seen through the others.
    types.Class<DataManager, BaseManager>("Velmor.Manager.DataManager")
        .Field<&DataManager::headObj>("headObj")
        .Method<&DataManager::GetHeadObj>("GetHeadObj")
        .Method<&DataManager::SetHeadObj>("SetHeadObj");

    // The component has only settings, so there are fields to describe but no methods.
    types.Component<GameStatsDisplay>("GameStatsDisplay")
        .Unlisted()
        .Field<&GameStatsDisplay::updateFrequency>("updateFrequency", Authored)
        .Field<&GameStatsDisplay::fpxText>("fpxText", Authored);
}
