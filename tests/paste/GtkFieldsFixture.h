#pragma once

// Field Sense against a real GTK program: its window joins a private accessibility bus, whose
// focus events Field Sense follows.
#include "common/AccessibilityBus.h"
#include "common/GtkTextFieldsProcess.h"
#include "paste/FieldSenseCoordinator.h"
#include "paste/PopupDesktopFixture.h"
#include "platform/linux/AtSpiElementTree.h"

namespace zelko::testing {

// `Base` is PopupDesktopFixture or a fixture made from it. After SetUp the GTK window has the
// keyboard on its button, the history holds one entry and Field Sense is built, not yet started.
template <typename Base> class GtkFieldsFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        if (const QString problem = test::GtkTextFieldsProcess::unavailableReason(); !problem.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(problem.toStdString());
        if (const QString problem = bus.start(); !problem.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(problem.toStdString());
        elements.emplace();
        ASSERT_TRUE(elements->isEnabled());
        fields.emplace();
        ASSERT_TRUE(fields->waitUntilActive()) << "the GTK window never got the keyboard";
        coordinator = std::make_unique<FieldSenseCoordinator>(FieldSenseCoordinator::Dependencies{
            *this->popup, *this->history, this->scheduler, this->defaults, this->workspace, this->windowList,
            this->monitors, this->trust, *elements, this->suppression, QCoreApplication::applicationPid()});
        this->history->setEntries({textEntry(QStringLiteral("from the history"), this->scheduler.now())});
    }

    void resetFeatures() override {
        coordinator.reset();
        Base::resetFeatures();
    }

    AccessibilityBus bus;
    std::optional<AtSpiElementTree> elements;
    std::optional<test::GtkTextFieldsProcess> fields;
    std::unique_ptr<FieldSenseCoordinator> coordinator;
};

} // namespace zelko::testing
