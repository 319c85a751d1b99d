#pragma once

#include "engine/trees/Variables.h"
#include "engine/types/ContentNode.h"
#include "engine/types/Object.h"

namespace Engine {

/// A behaviour tree as content describes it. See docs/content/trees.md.
class TreeAsset final : public Object {
public:
    /// Trees share it, so they run on when the asset is unloaded.
    struct Plan {
        Variables variables;
        Variables globals;
        ContentNode root;
    };

    /// Raises for a fault in the file.
    static std::shared_ptr<const Plan> Read(const ContentNode& file);

    explicit TreeAsset(std::shared_ptr<const Plan> plan) : plan(std::move(plan)) {}

    const std::shared_ptr<const Plan>& GetPlan() const { return plan; }

private:
    std::shared_ptr<const Plan> plan;
};

}  // namespace Engine
