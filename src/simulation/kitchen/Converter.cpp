/*
 * Moves records between parsed JSON and memory by way of member tables. ReadRecord looks up each
 * key of the text and lets the matching member's reader fill its field; WriteRecord runs the
 * writers in table order and joins their texts. Nested parts come back here through the header's
 * templates.
 */
#include "simulation/kitchen/Converter.h"

#include <algorithm>

#include "engine/base/Text.h"

using Engine::ContentNode;

namespace QuickType::Converter {

void ReadRecord(const ContentNode& node, const std::vector<Member>& members, void* record) {
    const auto lowerKey = [](const Member& member) { return Engine::Text::ToLower(member.key); };
    for (const auto& [key, value] : node.Members()) {
        // An exact match wins over one that ignores letter case. A key that matches neither way is
        // skipped, and a member that the text lacks keeps its default.
        auto member = std::ranges::find(members, key, &Member::key);
        if (member == members.end()) member = std::ranges::find(members, Engine::Text::ToLower(key), lowerKey);
        if (member != members.end()) member->read(value, record);
    }
}

std::string WriteRecord(const std::vector<Member>& members, const void* record) {
    std::vector<std::string> entries;
    for (const Member& member : members) {
        const std::string value = member.write(record);
        // Only an absent part gives a bare null; the string "null" is written with its quotes and
        // so is kept.
        if (member.absent == Absent::Null || value != "null") entries.push_back(WriteEntry(member.key, value));
    }
    return Enclose('{', entries, '}');
}

std::string Enclose(char open, const std::vector<std::string>& items, char close) {
    return open + Engine::Text::Join(items, ",") + close;
}

std::string WriteEntry(std::string_view key, const std::string& value) {
    return Engine::Text::QuoteJson(key) + ':' + value;
}

void Read(const ContentNode& node, bool& flag) { flag = node.Boolean(); }

void Read(const ContentNode& node, double& number) {
    const auto quoted = node.IsText() ? Engine::Text::TryParse<double>(node.Text()) : std::nullopt;
    number = quoted ? *quoted : node.Number();
}

void Read(const ContentNode& node, Text& text) { text = node.IsNull() ? Text() : node.Text(); }

std::string Write(bool flag) { return flag ? "true" : "false"; }

std::string Write(double number) {
    const std::string text = Engine::Text::FromDouble(number);
    // JSON has no literal for infinities or NaN, so they go out as quoted text.
    return std::isfinite(number) ? text : Engine::Text::QuoteJson(text);
}

std::string Write(const Text& text) { return text ? Engine::Text::QuoteJson(*text) : "null"; }

}  // namespace QuickType::Converter
