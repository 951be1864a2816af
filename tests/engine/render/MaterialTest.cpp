/*
 * Checks when renderers share a material and when they get one of their own. GetSharedMaterial
 * returns what the slot holds, while GetMaterial first replaces a shared material with a copy, so
 * the order of these calls decides which object a later write changes. The tests follow this
 * through plain sharing, cloned objects, the sprites' default and empty renderers, and end with
 * reads of properties that were not set.
 */
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using engine::testing::TestRuntime;
using MP = MaterialProperties;

namespace {

// Only _Alpha is set, so the colour reads as white until a test writes it.
std::shared_ptr<Material> Liquid() {
    auto m = std::make_shared<Material>();
    m->name = "Liquid";
    m->floats["_Alpha"] = 0.5f;
    return m;
}

}  // namespace

TEST(Material, InstanceOnFirstAccessLeavesTheSharedOneAlone) {
    TestRuntime rt;
    auto shared = Liquid();
    auto* a = GameObject::Create("GlassA")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("GlassB")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    auto own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Liquid (Instance)");
    EXPECT_EQ(a->GetMaterial(), own);        // made once
    EXPECT_EQ(a->GetSharedMaterial(), own);  // the slot now holds the copy
    // The copy goes to 1.0 while the shared value stays at 0.5.
    MP::SetFloat(*own, "_Alpha", 1.0f);
    EXPECT_FLOAT_EQ(MP::GetFloat(*shared, "_Alpha"), 0.5f);

    MP::SetColor(*b->GetSharedMaterial(), Color::red());  // writing the shared one reaches every user of it
    EXPECT_EQ(MP::GetColor(*shared), Color::red());
    EXPECT_EQ(MP::GetColor(*own), Color::white());  // the copy was taken before

    a->SetSharedMaterial(shared);  // back to shared: the next access copies again
    auto again = a->GetMaterial();
    EXPECT_NE(again, own);
    EXPECT_NE(again, shared);
    // Red, because this copy was taken after the shared material was written, unlike the first
    // one.
    EXPECT_EQ(MP::GetColor(*again), Color::red());
}

TEST(Material, SetMaterialIsOwnAndCloneGetsItsOwnCopy) {
    TestRuntime rt;
    auto mine = Liquid();
    GameObject* go = GameObject::Create("Glass");
    auto* r = go->AddComponent<MeshRenderer>();
    // Marks the material as the renderer's own, which is why the next GetMaterial returns it
    // unchanged.
    r->SetMaterial(mine);
    EXPECT_EQ(r->GetMaterial(), mine);  // no copy of a material given as own

    GameObject* copy = Instantiate(go);
    auto* rc = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(rc->GetSharedMaterial(), mine);  // the copy starts on the same material...
    EXPECT_NE(rc->GetMaterial(), mine);        // ...but it is not the copy's own
    // The clone's access copied into the clone's slot only; the original keeps its material.
    EXPECT_EQ(r->GetMaterial(), mine);
}

TEST(Material, SpritesShareOneDefaultPerRuntimeAndEmptyRenderersHaveNone) {
    TestRuntime rt;
    auto* s1 = GameObject::Create("S1")->AddComponent<SpriteRenderer>();
    auto* s2 = GameObject::Create("S2")->AddComponent<SpriteRenderer>();
    ASSERT_NE(s1->GetSharedMaterial(), nullptr);
    EXPECT_EQ(s1->GetSharedMaterial(), s2->GetSharedMaterial());
    // Gives s1 its own copy of the default, so the new colour does not reach s2, which still holds
    // the shared one.
    auto own = s1->GetMaterial();
    MP::SetColor(*own, "_ColorUnder", Color::blue());
    EXPECT_FALSE(MP::HasColor(*s2->GetSharedMaterial(), "_ColorUnder"));

    auto* mesh = GameObject::Create("M")->AddComponent<MeshRenderer>();
    EXPECT_EQ(mesh->GetMaterial(), nullptr);
    // Asked after GetMaterial on purpose: that call returns null and must not add a slot.
    EXPECT_TRUE(mesh->GetMaterials().empty());
}

TEST(Material, AbsentPropertiesReadAsShaderDefaults) {
    // Needs no runtime, since the properties are read straight from the material.
    Material m;
    EXPECT_EQ(MP::GetColor(m), Color::white());
    // An absent float reads as 0 and raises no error, so a zero here does not tell whether the
    // property was set.
    EXPECT_FLOAT_EQ(MP::GetFloat(m, "_Alpha"), 0.0f);
    EXPECT_EQ(MP::GetTexture(m), nullptr);
    EXPECT_EQ(MP::GetTextureOffset(m), (Vector2{0, 0}));
    MP::SetTextureOffset(m, MP::kMainTex, {0.25f, -0.5f});
    EXPECT_EQ(MP::GetTextureOffset(m), (Vector2{0.25f, -0.5f}));
}
