// The toaster's group of pending notices: order of Push, Pop and Peek, and identity for Remove.

#include "services/notifications/Notification.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

TEST(NotificationGroup, PopsTheLastPeeksTheFirstAndRemovesByIdentity)
{
    NotificationGroup group(NotificationType::Goals);
    EXPECT_EQ(group.Pop(), nullptr);
    EXPECT_EQ(group.Peek(), nullptr);
    auto a = std::make_shared<Notification>(Notification {.NotificationType = NotificationType::Goals, .Title = "a"});
    auto b = std::make_shared<Notification>(*a);
    group.Push(a);
    group.Push(b);
    EXPECT_EQ(group.Peek(), a);
    EXPECT_EQ(group.Pop(), b);
    EXPECT_EQ(group.Count(), 1U);

    group.Remove(b); // an equal copy is another notice
    EXPECT_TRUE(group.Contains(a));
    group.Remove(a);
    EXPECT_FALSE(group.Contains(a));
    EXPECT_EQ(group.Count(), 0U);
    EXPECT_EQ(NotificationEvent {b}.NotificationType(), NotificationType::Goals);
}

} // namespace
} // namespace ruvo
