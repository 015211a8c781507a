#include "platform/linux/QtNetworkPathMonitor.h"

#include "common/WaitUntil.h"

#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;
using Reachability = QNetworkInformation::Reachability;

TEST(QtNetworkPathMonitor, OnlyAPathKnownToBeDownIsUnusable) {
    EXPECT_FALSE(QtNetworkPathMonitor::isUsable(Reachability::Disconnected));
    // The sync server may be on this computer or the local network; an unknown state is tried.
    for (Reachability usable :
         {Reachability::Online, Reachability::Site, Reachability::Local, Reachability::Unknown})
        EXPECT_TRUE(QtNetworkPathMonitor::isUsable(usable)) << int(usable);
}

TEST(QtNetworkPathMonitor, TheStateAtStartIsReportedOnceOnALaterTurn) {
    QtNetworkPathMonitor monitor;
    int reports = 0;
    QObject::connect(&monitor, &NetworkPathMonitor::pathUpdated, [&] { ++reports; });
    monitor.start();
    monitor.start();
    EXPECT_EQ(reports, 0);
    ASSERT_TRUE(waitUntil([&] { return reports > 0; }));
    runEventLoopFor(100);
    EXPECT_EQ(reports, 1);
}
