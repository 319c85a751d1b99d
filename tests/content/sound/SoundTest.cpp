/*
 * Plays music and effects through the sound manager, driven from Lua, and checks what is audible
 * on the audio sources. The fixture packs silent clips and brings the managers up; its globals
 * `sound`, `music` and `heardSoon` then serve both scripts. Clips become audible some frames after
 * a call, so the scripts wait for a count of audible clips before they look at the clips.
 */
#include "content/bundles/ResourceManager.h"
#include "content/sound/SoundManager.h"
#include "core/components/CButton.h"
#include "core/config/AppConst.h"
#include "core/timers/CTimer.h"
#include "engine/scene/SceneObject.h"
#include "support/Sound.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;

namespace {

class SoundTest : public Support::GameTest {
protected:
    SoundTest() {
        std::map<std::string, std::string> files;
        for (const char* name : {"20001", "Model_Dice_Stop", "Theme"})
            files[fmt::format("Bundles/Audios/{0}.wav", name)] = Support::SilentWav(1);
        Support::PackContent(*this, files);

        AppConst::bDoCutFirstPackage = false;
        bool ready = false;
        // The manifest has to be ready before a sound is asked for, hence the wait between the
        // managers' start-up steps.
        BaseBehaviour::resMgr()->Initialize();
        BaseBehaviour::resMgr()->InitResManifest("res", [&] { ready = true; });
        EXPECT_TRUE(StepUntil([&] { return ready; }));
        BaseBehaviour::timerMgr()->Initialize();
        BaseBehaviour::soundMgr()->Initialize();

        Lua(R"lua(
            sound = BaseBehaviour.soundMgr
            music = ManagementCenter.managerObject:GetComponent(Engine.AudioSource)
            function heardSoon(source, count) Engine.WaitUntil(function() return #source.audibleClips == count end) end
        )lua");
    }
};

}  // namespace

TEST_F(SoundTest, EffectsPlayOverTheMusicAsTheFlagsAllow) {
    SetGlobal("button", &SceneObject::Create("button").AddComponent<Velmor::Component::CButton>());
    // The music is found although neither the folder nor the extension matches the packed
    // `Bundles/Audios/Theme.wav`. Two dice stops and a crash called in a row add a single clip to
    // the music: 1 + 1 = 2.
    Play(R"lua(
        sound:PlayMusic("Anywhere/Theme.ogg", 0.5); heardSoon(music, 1)
        button.onClick:Raise(); heardSoon(music, 2)
        equal(music.audibleClips[2].name, "20001"); equal(music.volume, 0.5)

        sound:PlayDiceStop(); Engine.WaitSeconds(2); heardSoon(music, 1)
        Engine.WaitSeconds(2)
        sound:PlayDiceStop(); sound:PlayDiceStop(); sound:PlayDiceCrash(2); equal(#music.audibleClips, 2)

        sound:ChangeMusic(false); sound:ChangeSound(false); sound:Play("Audios/20001")
        equal(music.isPlaying, false); equal(Engine.Preferences.GetFloat("SoundVolume", 1), 0)
    )lua");
}

TEST_F(SoundTest, AStoppedItemsPastDoesNotReachItsNextUser) {
    // Stopping twice must free the item once, or both following plays would get the same item. The
    // last part waits 0.6 and then 0.8 seconds: an end still pending from the earlier play would
    // fall due while the new play, only 0.8 seconds old, must still be heard.
    Play(R"lua(
        local item = sound:PlaySoundEx("Audios/Theme")
        local source = item:GetComponent(Engine.AudioSource)
        sound:StopAudio(item); sound:StopAudio(item)
        equal(sound:PlaySoundEx("Audios/20001"), item)
        assert(sound:PlaySoundEx("Audios/20001") ~= item)
        heardSoon(source, 1); Engine.WaitSeconds(0.6)
        equal(#source.audibleClips, 1); equal(source.audibleClips[1].name, "20001")

        sound:StopAudio(item)
        equal(sound:PlaySoundEx("Audios/20001"), item)
        Engine.WaitSeconds(0.8); equal(source.isPlaying, true)
    )lua");
}
