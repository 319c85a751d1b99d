/*
 * Builds a small scene from JSON and fills the script state with helpers that look objects up by
 * path, so that derived tests can run scripts against a known tree. The helpers read the global
 * `root` at the moment they are called, so `Stage` has to come before the first lookup.
 */
#pragma once

#include "content/bundles/ResourceManager.h"
#include "content/shaders/ShaderManager.h"
#include "core/config/AppConst.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

/// Its snippets have `util`, `C` for `ComponentUtil`, and `at(path)` and `get(path, type)` for what is below `root`.
struct FacadeTest : Support::GameTest {
    /// Makes `root`, with these children.
    void Stage(const std::string& children) {
        SetGlobal("root", &Spawn(R"({"name": "Root", "children": [)" + children + "]}").GetTransform());
        Lua(R"(util, C, V2, V3 = BaseBehaviour.utilMgr, ComponentUtil, Engine.Vec2.New, Engine.Vec3.New
               function at(path) return root:Find(path).object end
               function get(path, type) return at(path):GetComponent(Engine[type] or type) end
               function rgba(c) return string.format("%g %g %g %g", c.r, c.g, c.b, c.a) end)");
    }

    static Engine::Shader& AddShader(const std::string& name) {
        auto& shader = Engine::Create<Engine::Shader>();
        shader.Load(R"(/*{"name": ")" + name + R"("}*/)", name, nullptr);
        BaseBehaviour::shaderMgr()->AddShader(name, &shader);
        return shader;
    }

    // The flag and the packed files are in place before `Initialize`, and the manifest is asked
    // for after it. A failed assertion returns from this method alone, so the calling test goes
    // on.
    void OpenBundles(std::map<std::string, std::string> files) {
        AppConst::bDoCutFirstPackage = false;
        PackContent(*this, std::move(files));
        BaseBehaviour::resMgr()->Initialize();
        bool ready = false;
        BaseBehaviour::resMgr()->InitResManifest("res", [&] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
    }
};
