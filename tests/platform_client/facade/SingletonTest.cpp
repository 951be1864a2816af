/*
 * Checks the two ways the client hands out a single object. The facade exists only between a
 * CreateInstance call, which attaches it to the caller's game object, and the destruction of that
 * object; AManager's Instance() needs no such call. The facade tests begin with ResetStatics,
 * because the instance is static and one left by an earlier test would make the first null check
 * fail.
 */
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/AManager.h"

#include "engine/core/Object.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class Caller : public engine::MonoBehaviour {};

TEST(MonoInterface, CreateInstanceAddsOneComponentUntilItIsDestroyed) {
    engine::testing::TestRuntime rt;
    TovanaDLLManager::ResetStatics();
    EXPECT_EQ(TovanaDLLManager::GetInstance(), nullptr);

    Caller* first = rt.Scene().Add<Caller>("Root");
    Caller* other = rt.Scene().Add<Caller>("Other");
    TovanaDLLManager::CreateInstance(first);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    ASSERT_NE(facade, nullptr);
    // With an instance alive this second call changes nothing: the pointer stays the same and the
    // other object gains no component.
    TovanaDLLManager::CreateInstance(other);
    EXPECT_EQ(TovanaDLLManager::GetInstance(), facade);
    EXPECT_EQ(first->GetGameObject()->GetComponents<TovanaDLLManager>().size(), 1u);
    EXPECT_TRUE(other->GetGameObject()->GetComponents<TovanaDLLManager>().empty());

    engine::Destroy(first->GetGameObject());
    rt.Frames(1);
    EXPECT_EQ(TovanaDLLManager::GetInstance(), nullptr);
    TovanaDLLManager::CreateInstance(other);
    ASSERT_NE(TovanaDLLManager::GetInstance(), nullptr);
    EXPECT_EQ(TovanaDLLManager::GetInstance()->GetGameObject(), other->GetGameObject());
}

TEST(MonoInterface, PlacedComponentIsNotTheInstance) {
    engine::testing::TestRuntime rt;
    TovanaDLLManager::ResetStatics();
    rt.Scene().Add<TovanaDLLManager>("Placed");
    EXPECT_EQ(TovanaDLLManager::GetInstance(), nullptr);
}

struct Builder : AManager<Builder> {
    int made = 0;
};

TEST(AManager, OneObjectAndEmptyStores) {
    Builder& a = Builder::Instance();
    a.made = 7;
    EXPECT_EQ(&Builder::Instance(), &a);
    EXPECT_EQ(Builder::Instance().made, 7);
    EXPECT_FALSE(a.Get<Builder>("1").has_value());
    // Saving does not make the lookup succeed: Get with key "1" stays empty before and after the
    // call.
    a.Save(Builder{}, true);
    EXPECT_FALSE(a.Get<Builder>("1").has_value());
}

}  // namespace
