#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/config/VersionInfo.h"
#include "engine/routines/Routine.h"
#include "script/Value.h"

class GameSettings;

namespace Engine {
class InputField;
class SceneObject;
class TextLabel;
}  // namespace Engine

namespace Velmor::Utility {

/// The small services that every subsystem uses. Main thread only, but for the times, hashes and encodings.
class Util {
public:
    /// The writable data folder, with its closing slash.
    static std::string DataPath();

    /// The package's read-only content folder, with its closing slash.
    static std::string AppContentPath();

    static std::string LuaPath();

    /// The script of that name in the data folder, in debug mode too.
    static std::string LuaPath(std::string_view name);

    static std::string GetFileText(const std::string& path);

    /// Copies a folder tree over what is there. `filter` is an extension, with its dot, that is left out of the top
    /// folder only. Links to folders are not followed.
    static void CopyDir(const std::string& srcDir, const std::string& destDir,
                        const std::optional<std::string>& filter = {});

    /// Whole seconds and milliseconds since 1970, UTC.
    static std::int64_t GetTime();
    static std::int64_t GetMSTime();

    /// The local time as "yyyyMMddHHmmss", which keeps caches from answering a URL.
    static std::string RandomTime();

    // 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view source);
    static std::string HashToMD5Hex(std::string_view sourceStr) { return md5(sourceStr); }
    static std::string md5file(const std::string& file);

    // Between a text and its Base64.
    static std::string Encode(std::string_view message);
    static std::string Decode(std::string_view message);

    // The preferences, under the game's prefix.
    static std::string GetKey(std::string_view key);
    static int GetInt(std::string_view key);
    static std::string GetString(std::string_view key);
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void RemoveData(std::string_view key);

    // The log's switch.
    static void SetDebugState(bool state);
    static bool GetDebugState();

    /// Sets `AppConst::LogMode`, and leaves the log's switch alone.
    static void SetLogMode(bool state);

    /// Calls the Lua function `module`.`func`, and answers its results. Never raises: there are none when there is no
    /// Lua state or no such function, or when the function raises.
    template <class... Args>
    static std::optional<Script::Values> CallMethod(std::string_view module, std::string_view func,
                                                    const Args&... args) {
        return CallWith(module, func, [&]([[maybe_unused]] Engine::Stack& stack) { (Engine::Push(stack, args), ...); });
    }

    /// `CallMethod` on the scripts' table `Main`.
    template <class... Args>
    static std::optional<Script::Values> CallLuaMethod(std::string_view func, const Args&... args) {
        return CallMethod("Main", func, args...);
    }

    /// On the entry component.
    static void StartCoroutine(Engine::Routine routine);

    // The operations of the loading screen, `UI::LoadingUI`.
    static void BeginRollingText();
    static void ChangeProgressUpdateState(bool state);
    static void UpdateLoadingProgress(float curr, float max, bool resetProgress);
    static void ChangeLoadingUIShowState(bool state);
    static void ShowLoadingText(bool state);
    static void SetIsRealLoadingBar(bool isReal);
    static void SetDownnFileProgress(int completeCount, int totalCount);
    static void SetIsUpdateRes(bool isUpdateRes);

    // These call `luafunc(self)` when the screen has opened or closed, if both are still there.
    static void OpenLoadingUI(const Script::Table& self, const Script::Function& luafunc);
    static void CloseLoadingUI(const Script::Table& self, const Script::Function& luafunc);

    /// Null when the file is missing, or as for `InitVersionInfo`.
    static std::shared_ptr<Define::VersionInfo> GetVersionInfo(const std::string& verfile);

    /// The first three parts between dots, untrimmed; null when there are fewer.
    static std::shared_ptr<Define::VersionInfo> InitVersionInfo(std::string_view content);

    /// Null when the package lacks it.
    static GameSettings* LoadGameSettings();

    /// Collects the scripts' garbage, with all that only it kept alive, and hands free memory back to the system.
    static void ClearMemory();

    /// Drops the data of the fonts and sprite textures that the object and its active descendants show. The assets
    /// stay valid for whoever else holds them. Null is ignored.
    static void UnloadAsset(const Engine::SceneObject* gameObj);

    /// `max` is left out for integers, and included for reals.
    static int Random(int min, int max);
    static float Random(float min, float max);

    /// Whether it is not empty and holds only numerals, of any script.
    static bool IsNumeric(std::string_view str);

    /// Whether it holds nothing but 0 to 9; true for the empty text.
    static bool IsNumber(std::string_view strNumber);

    /// In UTF-16 code units.
    static int GetStringLen(std::string_view str);

    /// The first `index` UTF-16 code units; half a character is U+FFFD. Raises when there are not that many.
    static std::string GetSubString(std::string_view str, int index);

    /// Of the main camera's orthographic view. Raises when there is no main camera.
    static float CameraHalfWidth();

    static bool NetAvailable();
    static bool IsWifi();
    static void Vibrate() {}

    /// What the platform reported at start-up.
    static inline int ScreenType = 0;

    // Slots that only the scripts use.
    static constexpr std::size_t slotCount = 6;
    static inline std::array<std::optional<std::string>, slotCount> speeds;
    static inline std::array<Engine::Ref<Engine::InputField>, slotCount> inputFields;
    static inline Engine::Ref<Engine::TextLabel> showText;

private:
    static std::optional<Script::Values> CallWith(std::string_view module, std::string_view func,
                                                  Engine::ArgumentWriter args);
};

}  // namespace Velmor::Utility
