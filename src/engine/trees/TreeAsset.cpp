/*
 * Turns a tree file into a shared plan of variables and a root node, after making its tasks once
 * to find faults.
 */
#include "engine/trees/TreeAsset.h"

#include "engine/trees/Describing.h"
#include "engine/trees/TreeInstance.h"

namespace Engine {

std::shared_ptr<const TreeAsset::Plan> TreeAsset::Read(const ContentNode& file) {
    file.AllowOnly({"variables", "globals", "root"});
    const auto declared = [&](std::string_view key) {
        return file.Find(key) ? file[key].As<Variables>() : Variables();
    };
    // The plan keeps the root without a resolver, since the scope below lives only for this call.
    auto plan = std::make_shared<const Plan>(declared("variables"), declared("globals"), file["root"].With(nullptr));

    // Making the tasks once shows every fault in them.
    VariableScope scope(plan->variables, plan->globals);
    const TreeInstance trial(plan->root.With(&scope), nullptr);
    return plan;
}

}  // namespace Engine
