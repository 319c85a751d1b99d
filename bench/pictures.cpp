// Freeing the pictures that downloads make, in a large scene beside a large Lua heap, against decoding them.

#include "engine/assets/Sprite.h"
#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "luabridge/images/DownloadedPictures.h"
#include "script/State.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

constexpr int side = 256;
constexpr int batch = DownloadedPictures::budgetCount + 1;  ///< So that each batch is looked at.

std::string Picture() {
    Texture texture(side, side);
    std::span<ByteColor> pixels = texture.EditPixels();
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {std::uint8_t(i * 7), std::uint8_t(i / side * 3), std::uint8_t(i % 251), 255};
    return texture.EncodeJpeg();
}

struct Setting {
    std::shared_ptr<Script::State> lua = std::make_shared<Script::State>(std::make_shared<Script::FileLoader>());
    DownloadedPictures* pictures = new DownloadedPictures(  // For good.
        {[lua = lua](std::size_t kilobytes) { return lua->StepGarbage(kilobytes); },
         [lua = lua] { lua->CollectGarbage(); }, [lua = lua] { return lua->CollectionCycles(); }});
    Image* image;

    Setting() {
        lua->Bind();
        lua->DoString("heap = {} for i = 1, 1000000 do heap[i] = {i} end");
        SceneObject& town = SceneObject::Create("town");
        for (int i = 0; i < 50'000; ++i) SceneObject::Create(fmt::format("house{}", i), &town.GetTransform());
        image = &SceneObject::Create("image").AddComponent<Image>();
    }
};

Setting& TheSetting() {
    static Setting& setting = *new Setting;
    return setting;
}

/// Lets go of what the rounds before have left, so that each side starts from the same heap; before the timed loop.
void Settle() {
    TheSetting().lua->CollectGarbage();
    for (int frame = 0; frame < 2; ++frame) Loop::RunFrame();
}

/// Each picture is shown by the image until the next replaces it; a script may also have read it once. What is timed
/// is what follows the downloads: the look at the pictures, the frames over which the collector is told of them and
/// works, and the freeing.
Bench::Body Freeing(bool readByScript) {
    return [=](benchmark::State& run) {
        Settle();
        Setting& setting = TheSetting();
        const Script::Table globals = setting.lua->Globals();
        for (auto _ : run) {
            run.PauseTiming();
            std::vector<std::pair<Texture*, Sprite*>> made;
            for (int i = 0; i < batch; ++i) {
                Texture& texture = Create<Texture>(side, side);
                Sprite& sprite = Create<Sprite>(texture);
                setting.image->SetSprite(&sprite);
                if (readByScript) globals.Set("read", &sprite);
                made.emplace_back(&texture, &sprite);
            }
            globals.Set("read", nullptr);
            run.ResumeTiming();
            for (const auto& [texture, sprite] : made) setting.pictures->Add(*texture, sprite);
            do Loop::RunFrame();  // Looks at them at its start, and frees at its end.
            while (setting.pictures->Owed() > 0);
        }
        // What only script values held waits for the scripts' collector, as their own garbage does.
        if (!readByScript && setting.pictures->Count() > batch) run.SkipWithError("the pictures are not freed");
    };
}

Bench::Body Decoding() {
    const std::string bytes = Picture();
    const auto decode = [bytes] {
        for (int i = 0; i < batch; ++i) {
            Texture texture;
            benchmark::DoNotOptimize(texture.Decode(bytes));
        }
    };
    return [=](benchmark::State& run) {
        Settle();
        for (int i = 0; i < 20; ++i) decode();
        for (auto _ : run) {
            for (int i = 0; i < batch; ++i) {
                Texture texture;
                benchmark::DoNotOptimize(texture.Decode(bytes));
            }
        }
    };
}

}  // namespace

void Bench::Register() {
    TheSetting();
    Compare({"Free downloaded pictures in 50,000 objects and a million Lua values", Freeing(false)},
            {"decode them (256 by 256)", Decoding()}, 0.5);
    Compare({"the same, each read once by a script", Freeing(true)}, {"decode them", Decoding()}, 0.5);
}
