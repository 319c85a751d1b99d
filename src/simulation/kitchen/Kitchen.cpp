/*
 * Turns JSON text into a tree of shared kitchen records and back, and gives checked access to the
 * number arrays in it.
 */
#include "simulation/kitchen/Kitchen.h"

#include "simulation/kitchen/Converter.h"

namespace QuickType {

double NumberAt(const Numbers& numbers, int index) {
    return Engine::At(Engine::Require(numbers, "an array of the kitchen document"), index);
}

Engine::Vec3 ToVector(const Numbers& numbers) {
    const auto at = [&](int index) { return static_cast<float>(NumberAt(numbers, index)); };
    return {at(0), at(1), at(2)};
}

Section<Kitchen> Kitchen::FromJson(std::string_view json) {
    const auto root = Engine::ContentNode::Parse(json, "the kitchen document");
    const auto kitchen = std::make_shared<Kitchen>();
    // With an empty member table each key would be skipped and the kitchen would stay blank, so
    // DescribeKitchenTypes has to run first.
    Converter::ReadRecord(root, Engine::Lasting<Converter::Layout<Kitchen>>(), kitchen.get());
    return kitchen;
}

std::string Serialize::ToJson(const Kitchen& kitchen) {
    return Converter::WriteRecord(Engine::Lasting<Converter::Layout<Kitchen>>(), &kitchen);
}

}  // namespace QuickType
