/*
 * Holds the preferences in memory in one `Store`, which loads the file when it is first used.
 * Reads and changes touch the map alone. A change raises the revision and asks for a save, which
 * passes through the next frame to the thread pool. The save turns the map into JSON under one
 * mutex and writes it under another, so readers do not wait for the disk.
 */
#include "engine/base/Preferences.h"

#include <map>
#include <mutex>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/base/Text.h"
#include "engine/base/ThreadPool.h"

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file is {"key": {"int" | "float" | "text": "value"}}. Scripts may store any bytes, and JSON holds only UTF-8, so
// a text that is not UTF-8, or has a "%" in it, is percent-encoded.
constexpr const char* kinds[] = {"int", "float", "text"};

std::string Escape(const std::string& text) {
    // "50%" must be encoded although it is valid UTF-8, or decoding would take its "%" for the
    // start of an escape. Other valid text stays readable in the file.
    return Text::IsValidUtf8(text) && !Text::Contains(text, '%') ? text : Text::PercentEncode(text);
}

std::string ToText(int value) { return std::to_string(value); }
std::string ToText(float value) { return Text::FromFloat(value); }
std::string ToText(const std::string& value) { return Escape(value); }

// The integer 3 under "lives" becomes {"lives": {"int": "3"}}. `kinds` is indexed by the variant's
// alternative, so both must list the kinds in the same order.
std::string Serialize(const Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values)
        document[Escape(key)][kinds[value.index()]] = std::visit([](const auto& held) { return ToText(held); }, value);
    return document.dump(1);
}

Value ToValue(const Json& entry) {
    if (entry.contains("int")) return Text::Parse<int>(entry["int"].get<std::string>());
    if (entry.contains("float")) return Text::Parse<float>(entry["float"].get<std::string>());
    return Text::PercentDecode(entry.at("text").get<std::string>());
}

Values Deserialize(const std::string& text) {
    const Json document = Json::parse(text);
    Values values;
    // A document that is not an object raises here, and so counts as damaged.
    for (const auto& [key, entry] : document.get_ref<const Json::object_t&>())
        values[Text::PercentDecode(key)] = ToValue(entry);
    return values;
}

void SetAside(const std::string& file) {
    std::string aside = file + ".damaged";
    // The first damaged file gets ".damaged", the next ".damaged2", then ".damaged3", so none
    // replaces an earlier one.
    for (int serial = 2; Files::Exists(aside); ++serial) aside = fmt::format("{}.damaged{}", file, serial);
    Files::Move(file, aside);
    Log::Warning("the preference file is damaged, or is no file, and was set aside as {}", aside);
}

Values Load(const std::string& file) {
    if (!Files::Exists(file)) {
        if (Files::FolderExists(file)) SetAside(file);  // Or nothing could ever be saved again.
        return {};
    }
    try {
        return Deserialize(Files::Read(file));
    } catch (const std::exception&) {
        SetAside(file);
        return {};
    }
}

class Store {
public:
    template <class Kind>
    Kind Get(std::string_view key, Kind fallback) {
        const std::lock_guard lock(mutex);
        const auto found = values.find(key);
        // Null also when the key holds another kind, which then gives the fallback.
        const Kind* value = found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
        return value ? *value : fallback;
    }

    bool Has(std::string_view key) {
        const std::lock_guard lock(mutex);
        return values.contains(key);
    }

    void Set(std::string_view key, Value value) {
        const std::lock_guard lock(mutex);
        const auto [entry, added] = values.try_emplace(std::string(key));
        // A new entry starts as the integer 0, so without `added` a first `SetInt(key, 0)` would
        // look unchanged and would not be saved.
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        Changed();
    }

    void Delete(std::string_view key) {
        const std::lock_guard lock(mutex);
        if (values.erase(std::string(key)) > 0) Changed();
    }

    void DeleteAll() {
        const std::lock_guard lock(mutex);
        values.clear();
        Changed();
    }

    void Save() {
        const std::lock_guard writing(writeMutex);
        std::unique_lock lock(mutex);
        // Cleared before the values are taken, so a change that comes during the writing schedules
        // a save of its own.
        saveScheduled = false;
        // With both mutexes held, no write is under way, so equal revisions mean that the file is
        // up to date.
        if (revision == savedRevision) return;
        const auto [text, written] = std::pair(Serialize(values), revision);
        lock.unlock();
        Files::Write(file, text, Files::Readers::OwnerOnly);
        // Reached only if the write succeeded; after a failure the next save tries again. If
        // revision 5 was written while a change made it 6, this records 5 and the next save writes
        // 6.
        savedRevision = written;
    }

private:
    /// All the changes of one frame are written together, off the main thread.
    void Changed() {
        // The caller holds `mutex`.
        ++revision;
        if (!std::exchange(saveScheduled, true)) Loop::Post([] { ThreadPool::Queue(Preferences::Save); });
        if (!std::exchange(savesAtShutdown, true)) Loop::AtShutdown([this] { SaveAtShutdown(); });
    }

    /// Whatever is shut down later and changes a value asks for another save.
    void SaveAtShutdown() {
        std::unique_lock lock(mutex);
        // Cleared before the save, so a later change registers this action again, and
        // `Loop::Shutdown` runs until no action is left.
        savesAtShutdown = false;
        lock.unlock();
        Save();
    }

    // Declared before `values`, whose initialiser reads it.
    const std::string file = File();

    std::mutex mutex;
    Values values = Load(file);
    unsigned revision = 0;
    bool saveScheduled = false;
    bool savesAtShutdown = false;

    std::mutex writeMutex;  ///< Taken before `mutex`; guards the file and `savedRevision`.
    unsigned savedRevision = 0;
};

}  // namespace

int GetInt(std::string_view key, int fallback) { return Lasting<Store>().Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Lasting<Store>().Get(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
    return Lasting<Store>().Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Lasting<Store>().Set(key, value); }
void SetFloat(std::string_view key, float value) { Lasting<Store>().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Lasting<Store>().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Lasting<Store>().Has(key); }
void DeleteKey(std::string_view key) { Lasting<Store>().Delete(key); }
void DeleteAll() { Lasting<Store>().DeleteAll(); }
void Save() { Lasting<Store>().Save(); }

std::string File() { return Device::Current().persistentDataPath + "/preferences.json"; }

}  // namespace Engine::Preferences
