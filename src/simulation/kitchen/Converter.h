#pragma once

#include "engine/base/Lasting.h"
#include "engine/types/ContentNode.h"
#include "simulation/kitchen/Kitchen.h"

/// Reads and writes the records of the layout document, by the members that types.cpp lists for each.
/// Unlike content, the document may have unknown keys, keys in another letter case, and numbers in quotes.
namespace QuickType::Converter {

/// How an absent member is written.
enum class Absent { Null, LeftOut };

struct Member {
    std::string key;
    Absent absent;
    void (*read)(const Engine::ContentNode& node, void* record);
    std::string (*write)(const void* record);
};

template <class Record>
struct Layout : std::vector<Member> {};

void ReadRecord(const Engine::ContentNode& node, const std::vector<Member>& members, void* record);
std::string WriteRecord(const std::vector<Member>& members, const void* record);

/// `open`, the items between commas, `close`.
std::string Enclose(char open, const std::vector<std::string>& items, char close);
std::string WriteEntry(std::string_view key, const std::string& value);

void Read(const Engine::ContentNode& node, bool& flag);
void Read(const Engine::ContentNode& node, double& number);
void Read(const Engine::ContentNode& node, Text& text);
std::string Write(bool flag);
std::string Write(double number);
std::string Write(const Text& text);

/// A list, a map or a record.
template <class T>
void Read(const Engine::ContentNode& node, std::shared_ptr<T>& part) {
    part = node.IsNull() ? nullptr : std::make_shared<T>();
    if (!part) return;
    if constexpr (requires { typename T::mapped_type; })
        for (const auto& [key, member] : node.Members()) Read(member, (*part)[key]);
    else if constexpr (requires { typename T::value_type; })
        for (const Engine::ContentNode& element : node.Elements()) Read(element, part->emplace_back());
    else
        ReadRecord(node, Engine::Lasting<Layout<T>>(), part.get());
}

template <class T>
std::string Write(const std::shared_ptr<T>& part) {
    if (!part) return "null";
    std::vector<std::string> items;
    if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [key, value] : *part) items.push_back(WriteEntry(key, Write(value)));
        return Enclose('{', items, '}');
    } else if constexpr (requires { typename T::value_type; }) {
        for (const auto& element : *part) items.push_back(Write(element));
        return Enclose('[', items, ']');
    } else {
        return WriteRecord(Engine::Lasting<Layout<T>>(), part.get());
    }
}

template <class Record, auto member>
void AddMember(std::string_view key, Absent absent) {
    Engine::Lasting<Layout<Record>>().push_back(
        {std::string(key), absent,
         [](const Engine::ContentNode& node, void* record) { Read(node, static_cast<Record*>(record)->*member); },
         [](const void* record) { return Write(static_cast<const Record*>(record)->*member); }});
}

}  // namespace QuickType::Converter
