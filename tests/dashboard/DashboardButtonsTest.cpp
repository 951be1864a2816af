// The parent button follows the object that carries HandleZarorurBtn; without a button tagged "ParentBtn"
// nothing is touched.
#include "dashboard/buttons/HandleZarorurBtn.h"

#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(HandleZarorurButton, ParentButtonIsShownExactlyWhileItsHostIs) {
    engine::testing::TestRuntime rt;
    auto s = rt.Scene();
    engine::GameObject* parent = s.Object("Home/Top/Parent");
    parent->SetTag("ParentBtn");
    s.Add<HandleZarorurBtn>("Home/Content");
    rt.Frame();
    s.Object("Home/Content")->SetActive(false);
    EXPECT_FALSE(parent->IsActiveSelf());
    s.Object("Home/Content")->SetActive(true);
    EXPECT_TRUE(parent->IsActiveSelf());
}

TEST(HandleZarorurButton, WithoutATaggedButtonNothingChanges) {
    engine::testing::TestRuntime rt;
    auto s = rt.Scene();
    engine::GameObject* other = s.Object("Home/Top/Other");
    auto* handler = s.Add<HandleZarorurBtn>("Home/Content");
    rt.Frame();
    EXPECT_FALSE(handler->parentBtn.IsValid());
    s.Object("Home/Content")->SetActive(false);
    EXPECT_TRUE(other->IsActiveSelf());
}

}  // namespace
