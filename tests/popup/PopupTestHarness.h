#pragma once

// The popup controller and the history it shows, on the memory platform and the manual clock:
// the set-up that the tests of the controller, of its views and of the paste features share.
#include "capture/ClipboardViewModelTestSupport.h"
#include "platform/OwnEventLedger.h"
#include "platform/memory/MemoryEventMonitors.h"
#include "platform/memory/MemoryPopupWindowHost.h"
#include "platform/memory/MemoryScreenList.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"
#include "platform/memory/TableKeyboardLayout.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupAlertPresenter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zelko::testing {

class RecordingPopupAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString& title, const QString& message) override {
        shown.append({title, message});
        if (forward)
            forward->showWarning(title, message);
    }
    QList<std::pair<QString, QString>> shown;
    // Where the alerts go on to, when a test shows them.
    PopupAlertPresenter* forward = nullptr;
};

inline constexpr qint64 popupTestOwnPid = 777;
inline const RunningApplication popupTestEditor{4242, QStringLiteral("org.gnome.TextEditor"),
                                                QStringLiteral("Text Editor")};

class PopupTestHarness {
protected:
    // What a test lets the controller reach; the rest is the memory platform below.
    struct PopupHooks {
        MultiPasteCoordinating* multiPaste = nullptr;
        PopupCloudRefresher* cloud = nullptr;
        std::function<void(SettingsSection)> openSettings{};
        std::function<void(double)> suppressPopupTriggers{};
    };

    // One 1440 x 900 screen, the text editor in front, Floating Paste off (the tests about it turn
    // it on); then the controller and the history, linked to each other.
    void buildPopup(PopupHooks hooks) {
        screens.screenList = {
            ScreenDescription{QStringLiteral("main"), {0, 0, 1440, 900}, {0, 0, 1440, 875}, 60, true}};
        screens.pointer = {300, 300};
        workspace.frontmost = popupTestEditor;
        defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
        popup = std::make_unique<HistoryPopupViewModel>(
            HistoryPopupViewModel::Dependencies{scheduler,
                                                defaults,
                                                workspace,
                                                pasteboard,
                                                window,
                                                screens,
                                                monitors,
                                                poster,
                                                layout,
                                                alerts,
                                                hooks.multiPaste,
                                                hooks.cloud,
                                                std::move(hooks.openSettings),
                                                std::move(hooks.suppressPopupTriggers),
                                                {},
                                                popupTestOwnPid});
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [this] { return limits; }, pasteboard, scheduler, defaults, workspace, paths,
            temp.path() + QStringLiteral("/data/files"), runner, popup.get(), nullptr, &preparation});
        popup->setClipboardViewModel(history.get());
    }

    void tearDownPopup() {
        history.reset();
        popup.reset();
    }

    // A file under the test's folder.
    QString makeFile(const QString& name, const QByteArray& bytes = "data") {
        QDir().mkpath(temp.path() + QStringLiteral("/docs"));
        const QString path = temp.path() + QStringLiteral("/docs/") + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Another application copies `text`; the watcher picks it up.
    void copy(const QString& text) {
        pasteboard.simulateTextCopy(text);
        scheduler.advance(0.3);
    }

    QTemporaryDir temp;
    FolderStoragePaths paths{temp.path()};
    ManualScheduler scheduler;
    RecordingHistoryStore store{scheduler.clock()};
    MemoryUserDefaults defaults;
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    ManualBackgroundRunner runner;
    // Where the history makes its canonical texts ahead; nothing runs unless a test runs it.
    ManualBackgroundRunner preparation;
    HistoryLimits limits;
    MemoryPopupWindowHost window;
    MemoryScreenList screens;
    MemoryEventMonitors monitors;
    OwnEventLedger ledger{scheduler.clock()};
    MemorySyntheticKeyPoster poster{&ledger};
    TableKeyboardLayout layout = TableKeyboardLayout::usQwerty();
    RecordingPopupAlerts alerts;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
};

} // namespace zelko::testing
