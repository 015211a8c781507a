#include "popup/IdleIncubationController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <gtest/gtest.h>
#include <memory>

namespace zelko {
namespace {

// Rows of a list, one of which builds more of itself ahead once it is there.
const QByteArray viewSource = R"(
import QtQuick
Item {
    Repeater { model: 20; Item { width: 10; height: 10 } }
    Loader { objectName: "later"; asynchronous: true; sourceComponent: Item {} }
}
)";

// What a view asks for ahead is never built in the asking, but on later turns of the scheduler,
// to the end, what that asked for in turn included; then the controller says it is idle.
TEST(IdleIncubationController, BuildsWhatWasAskedForAheadOnLaterTurnsToTheEnd) {
    ManualScheduler scheduler;
    IdleIncubationController controller(scheduler);
    QQmlEngine engine;
    engine.setIncubationController(&controller);
    QQmlComponent component(&engine);
    component.setData(viewSource, QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    // Told once everything is built, and not before.
    QList<bool> builtWhenIdle;
    controller.setIdleHandler([&] {
        const QObject* loader =
            incubator.isReady() ? incubator.object()->findChild<QObject*>(QStringLiteral("later")) : nullptr;
        builtWhenIdle.append(loader && loader->property("status").toInt() == 1);
    });
    component.create(incubator);
    EXPECT_TRUE(incubator.isLoading());
    EXPECT_TRUE(builtWhenIdle.isEmpty());

    scheduler.advance(1);
    ASSERT_TRUE(incubator.isReady());
    const std::unique_ptr<QObject> view(incubator.object());
    const QObject* loader = view->findChild<QObject*>(QStringLiteral("later"));
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->property("status").toInt(), 1) << "built by a later slice";
    EXPECT_EQ(builtWhenIdle, QList<bool>{true});
    EXPECT_EQ(engine.incubationController(), &controller);
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "no slices once nothing is left";
}

// A controller that goes takes its next slice with it; the engine then builds only on demand.
TEST(IdleIncubationController, TakesItsNextSliceWithIt) {
    ManualScheduler scheduler;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(viewSource, QUrl());
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    {
        IdleIncubationController controller(scheduler);
        engine.setIncubationController(&controller);
        component.create(incubator);
        EXPECT_EQ(scheduler.pendingCount(), 1u);
    }
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(engine.incubationController(), nullptr);
    EXPECT_TRUE(incubator.isLoading());
    incubator.forceCompletion();
    ASSERT_TRUE(incubator.isReady());
    delete incubator.object();
}

} // namespace
} // namespace zelko
