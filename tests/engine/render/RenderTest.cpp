/*
 * Checks cameras, culling, meshes, materials, shaders, skinning, particles, image effects and
 * video without a display, by comparing computed state instead of pixels. Objects come from JSON,
 * and content files are written by the test that loads them. Many expectations rest on one camera
 * whose view at depth d reaches d to each side, which lets visibility be worked out by hand.
 * Errors that content raises are collected by the fixture and have to be taken by the test that
 * expects them.
 */
#include "engine/assets/FolderStore.h"
#include "engine/assets/Importer.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Passes within 0.01 units, and a failure prints the expected vector as the description.
MATCHER_P(IsNear, expected, ToString(expected)) { return Distance(arg, expected) < 0.01f; }

class RenderTest : public Support::EngineTest {
protected:
    template <class T>
    T& SpawnWith(std::string_view json) {
        return Spawn(json).RequireComponent<T>();
    }

    /// At the origin, looking along z; 10 units ahead it sees 10 to either side, and 10 up and down.
    Camera& SquareCamera() {
        auto& camera =
            SpawnWith<Camera>(R"({"tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 90}]})");
        // Half of 90 degrees has a tangent of 1, so the view reaches as far up as the depth; an
        // aspect of 1 makes it the same sideways.
        camera.SetAspect(1);
        return camera;
    }
};

TEST_F(RenderTest, CameraProjectsAndItsRaysLeadBack) {
    Camera& camera = SquareCamera();
    EXPECT_EQ(Camera::Main(), &camera);
    // At depth 10 the view spans -10 to 10, so x = 5 is three quarters across, 0.75 * 1080 = 810,
    // and y = -10 is the lower edge, 0. The third number keeps the depth.
    EXPECT_THAT(camera.WorldToScreenPoint({5, -10, 10}), IsNear(Vec3{810, 0, 10}));
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -3}).z, 0);

    camera.GetTransform().SetPosition({3, 20, -8});
    camera.GetTransform().SetEulerAngles({50, 30, 0});
    camera.GetTransform().SetLocalScale({2, 2, 2});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point{9, 0, 4}, onScreen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(ToVec2(onScreen));
        // Works because onScreen still carries the depth in z. The ray gets x and y alone, so the
        // next check supplies the distance from the ray's own origin, which in an orthographic
        // view differs from pixel to pixel.
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point));
        EXPECT_THAT(ray.GetPoint(Distance(ray.origin, point)), IsNear(point));
    }

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, VisibilityFollowsBoundsMaskAndCullDistance) {
    Camera& camera = SquareCamera();
    auto& cube = SpawnWith<MeshRenderer>(
        R"({"position": [12, 0, 10], "components": [{"type": "MeshRenderer", "mesh": "builtin:cube"}]})");
    // The cube begins at x = 11.5, while the view reaches 10.5 even at its far side, z = 10.5.
    EXPECT_FALSE(cube.IsVisible());
    // The size becomes 4, so the bounds start at x = 10 and reach back to z = 12, where the view
    // is 12 wide to each side. GetMesh gives this renderer a mesh of its own, which is why the
    // built-in cube keeps its size below.
    cube.GetMesh()->bounds.size += Vec3::one * 3;
    EXPECT_TRUE(cube.IsVisible());
    EXPECT_THAT(static_cast<Mesh*>(Importers::BuiltIn("cube"))->bounds.size, IsNear(Vec3::one));

    // The list is indexed by layer, so 9 applies to layer 0, and the cube is more than 15 units
    // away. Layer 4 has no entry and therefore no limit, which is why moving the cube there shows
    // it again.
    camera.layerCullDistances = {9};
    EXPECT_FALSE(cube.IsVisible());
    cube.GetObject().SetLayer(4);
    EXPECT_TRUE(cube.IsVisible());
    camera.cullingMask = ~Layers::MaskOf(4);
    EXPECT_FALSE(cube.IsVisible());
}

TEST_F(RenderTest, CullingGroupReportsEachChangeOnce) {
    auto& group = Create<CullingGroup>();
    group.targetCamera = SquareCamera();
    // The first sphere is behind the camera. The centre of the second is outside the view, but
    // only 1 / sqrt(2) = 0.71 from its side plane, so a radius of 1 reaches in.
    group.SetSpheres({{{0, 0, -5}, 1}, {{11, 0, 10}, 1}});
    std::vector<std::pair<int, bool>> changes;
    group.onStateChanged.Add([&](int index, bool visible) { changes.emplace_back(index, visible); });
    Step(2);
    std::swap(group.spheres[0], group.spheres[1]);
    Step(2);
    // Spheres start out as not visible, so the first step reports index 1 alone. State belongs to
    // the index and not to the sphere, so the swap reports both indices. The second step of each
    // pair adds nothing.
    EXPECT_THAT(changes, ElementsAre(Pair(1, true), Pair(0, true), Pair(1, false)));
}

TEST_F(RenderTest, BuiltInSolidsFaceOutwards) {
    for (const char* name : {"cube", "sphere", "cylinder", "capsule", "cone", "prism"}) {
        const Geometry& solid = static_cast<Mesh*>(Importers::BuiltIn(name))->GetGeometry();
        for (std::size_t i = 0; i < solid.indices.size(); i += 3) {
            const auto corner = [&](std::size_t which) { return solid.vertices[solid.indices[i + which]]; };
            // The winding of the corners decides which way this points. Comparing it with a
            // corner's position works because these solids are convex around the origin, so
            // outwards means away from it.
            const Vec3 front = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Triangles with no area, as can occur where corners coincide, have no direction to
            // test.
            if (front == Vec3::zero) continue;
            ASSERT_GT(Dot(front, corner(0).position), 0) << name;
            // Scaling leaves the direction as it is and lengthens the very short products of small
            // triangles. Up to 20 degrees are allowed, as smooth normals lean away from the flat
            // face.
            for (const std::size_t which : {0, 1, 2}) ASSERT_LT(Angle(front * 1000, corner(which).normal), 20) << name;
        }
    }
}

TEST_F(RenderTest, OwnMaterialLeavesTheSharedOneAloneAndLivesWhileAnyRendererHasIt) {
    WriteFile("content/red.material.json", R"({"color": "#ff0000"})");
    auto& first =
        SpawnWith<MeshRenderer>(R"({"components": [{"type": "MeshRenderer", "material": "red.material.json"}]})");
    // GetMaterial makes the renderer's own copy on its first call and returns that same copy
    // afterwards. The shared material is read first, to have the original at hand.
    const Ref<Material> shared = first.GetSharedMaterial(), own = first.GetMaterial();
    own->SetColor("_Color", Color::black);
    EXPECT_EQ(first.GetMaterial(), own.Get());
    EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0, 0}));
    EXPECT_EQ(own->GetFloat("_Cutoff"), 0.5f);

    // The copied renderer takes over the own material as its shared one. That material therefore
    // outlives the first object and ends with the second, while the loaded asset stays.
    MeshRenderer& second = Instantiate(first);
    Destroy(&first.GetObject());
    EXPECT_EQ(second.GetSharedMaterial()->GetColor("_Color"), Color::black);
    Destroy(&second);
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

TEST_F(RenderTest, ShaderIsFoundWhileLoadedAndKeepsToItsLevelOfDetail) {
    WriteFile("content/a.glsl", R"(/*{"name": "Scene/A", "passes": [{"lod": 100}, {"lod": 300}]}*/)");
    FolderStore& content = Content();
    content.Assets("a.glsl");
    Shader& shader = *Shader::Find("Scene/A");
    // The pass with the highest level not above the limit is chosen: 350 admits both and gives
    // 300, 299 leaves only 100, and 0 admits none, which gives -1.
    for (const auto& [limit, level] : {std::pair{350, 300}, {299, 100}, {0, -1}}) {
        shader.maximumLod = limit;
        EXPECT_EQ(shader.GetActiveLod(), level);
    }
    content.DestroyAssets();
    EXPECT_EQ(Shader::Find("Scene/A"), nullptr);
}

TEST_F(RenderTest, FaultyContentIsRefusedWithItsPlace) {
    const std::string_view cases[][3] = {
        {"a.mesh.json", R"({"positions": [[0, 0, 0]], "triangles": [0, 0, 1]})", "triangles"},
        {"b.mesh.json", R"({"positions": [[0, 0, 0]], "triangles": [], "uvs": []})", "uvs"},
        {"c.mesh.json", R"({"positions": [[0, 0, 0]], "triangles": [], "weights": [[0, 1]]})", "weights"},
        {"d.mesh.json", R"({"shapes": [{"mesh": "builtin:egg"}]})", "builtin:egg"},
        {"e.material.json", R"({"colour": "#ffffff"})", "colour"},
        {"f.glsl", "void main() {}", "begins with"},
        {"g.glsl", R"(/*{"passes": [{"faces": "Top"}]}*/)", "Top"},
    };
    // Each fault must yield null and exactly one error that names both the file and the offending
    // part. TakeErrors empties the list, so a case does not see the errors of the one before.
    for (const auto& [file, text, fault] : cases) {
        WriteFile("content/" + std::string(file), text);
        EXPECT_EQ(Content().Load(std::string(file), TypeOf<Object>()), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(fault))));
    }
}

TEST_F(RenderTest, SkinFollowsItsBones) {
    WriteFile(
        "content/arm.mesh.json",
        R"({"bones": [{"position": [0, 1, 0]}], "shapes": [{"mesh": "builtin:cube", "position": [0, 3, 0], "bone": 0}]})");
    auto& arm = SpawnWith<SkinnedMeshRenderer>(
        R"({"children": [{"name": "Bone", "position": [0, 1, 0], "rotation": [90, 0, 0]}],
        "components": [{"type": "SkinnedMeshRenderer", "mesh": "arm.mesh.json", "bones": ["#Bone"]}]})");
    // In the mesh the cube sits 2 above its bone, at y = 3 against y = 1. Turning the bone by 90
    // degrees about x swings that offset from up to forward, so the centre lands at (0, 1, 0) +
    // (0, 0, 2).
    const Shape shape = arm.GetShape(SquareCamera());
    EXPECT_THAT(shape.geometry->ComputeBounds().Mapped(shape.toWorld).center, IsNear(Vec3{0, 1, 2}));
}

TEST_F(RenderTest, ParticlesPlayOutAndCanBeAdvancedByHand) {
    auto& system = SpawnWith<ParticleSystem>(R"({"components": [{"type": "ParticleSystem", "duration": 1, "rate": 10,
        "burst": 3, "startLifetime": 2, "startSpeed": 1, "emitter": {"radius": 0, "angle": 0}}]})");
    // Gives 3 from the burst and 5 from the rate of 10 a second, 8 in all; 0.55 keeps clear of the
    // moment at which a particle is due. The system is paused afterwards, so the steps that follow
    // change nothing.
    system.Simulate(0.55f);
    Step(10);
    EXPECT_TRUE(system.IsPaused());
    ASSERT_EQ(system.Particles().size(), 8u);
    EXPECT_NEAR(system.Particles().front().position.z, 0.5f, 0.06f);

    system.Play();
    StepSeconds(5);
    // A rate of 10 and a lifetime of 2 keep about 20 alive, and bursts add to that.
    EXPECT_GE(system.Particles().size(), 20u);
    system.loop = false;
    // Once looping is off, the current cycle takes up to 1 second more and the last particles live
    // for 2, so 3.1 is enough for all to be gone.
    StepSeconds(3.1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(RenderTest, ImageEffectsRunWithoutADisplayAndTemporariesAreReused) {
    struct Effect : ImageEffect {
        void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
            sources.push_back(source.GetInstanceId());
            Graphics::Copy(&source, destination);
        }
        std::vector<int> sources;
    };
    auto& effect = SquareCamera().GetObject().AddComponent<Effect>();
    Step(2);
    effect.SetEnabled(false);
    // Counted while the temporary texture still exists. After 30 idle frames it must have been
    // released, one object fewer, and the disabled effect must not have run again.
    const std::size_t withTemporary = LiveObjectCount();
    Step(30);
    ASSERT_EQ(effect.sources.size(), 2u);
    EXPECT_EQ(effect.sources[0], effect.sources[1]);
    EXPECT_EQ(LiveObjectCount(), withTemporary - 1);
}

TEST_F(RenderTest, VideoReportsItsEndOnce) {
    auto& video = SpawnWith<VideoPlayer>(R"({"components": [{"type": "VideoPlayer", "length": 1}]})");
    int ends = 0;
    video.onEndReached.Add([&] { ++ends; });
    StepSeconds(0.9);
    EXPECT_EQ(ends, 0);
    // Passes the end at 1 second and runs on to 3.9, so an end reported again in later frames
    // would be counted.
    StepSeconds(3);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Engine
