#pragma once

// The popup's view state on the memory platform: a history, the controller and the view state,
// with a Cloud that answers file requests when the test lets it. Manual clock.
#include "capture/ClipboardViewModelTestSupport.h"
#include "platform/OwnEventLedger.h"
#include "platform/memory/MemoryEventMonitors.h"
#include "platform/memory/MemoryPopupWindowHost.h"
#include "platform/memory/MemoryScreenList.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"
#include "platform/memory/TableKeyboardLayout.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/HistoryPopupViewState.h"
#include "popup/PopupAlertPresenter.h"
#include "popup/PopupCloudState.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zelko::testing {

class RecordingPopupAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString& title, const QString& message) override {
        shown.append({title, message});
    }
    QList<std::pair<QString, QString>> shown;
};

// Cloud sync as the popup sees it; a file request waits until `release` answers it.
class FakePopupCloud final : public PopupCloudState {
public:
    bool isParticipating() const override { return participating; }
    bool isSynchronizing() const override { return synchronizing; }
    ZelkoCloudStatus status() const override { return currentStatus; }
    bool isDownloading(const QUuid& id) const override { return downloading.contains(id); }
    QString downloadError(const QUuid& id) const override { return errors.value(id); }
    void downloadFile(const QUuid& id) override { downloadRequests.append(id); }
    QCoro::Task<std::optional<QUrl>> resolveFileURL(QUuid id) override {
        resolveRequests.append(id);
        co_await qCoro(this, &PopupCloudState::downloadsChanged);
        co_return answer;
    }
    // Ends every waiting file request with `url`.
    void release(std::optional<QUrl> url) {
        answer = std::move(url);
        Q_EMIT downloadsChanged();
        QCoreApplication::processEvents();
    }

    bool participating = false;
    bool synchronizing = false;
    ZelkoCloudStatus currentStatus;
    QSet<QUuid> downloading;
    QHash<QUuid, QString> errors;
    QList<QUuid> downloadRequests;
    QList<QUuid> resolveRequests;
    std::optional<QUrl> answer;
};

class PopupViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        screens.screenList = {
            ScreenDescription{QStringLiteral("main"), {0, 0, 1440, 900}, {0, 0, 1440, 875}, 60, true}};
        screens.pointer = {300, 300};
        workspace.frontmost =
            RunningApplication{4242, QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")};
        defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
        popup = std::make_unique<HistoryPopupViewModel>(HistoryPopupViewModel::Dependencies{
            scheduler,
            defaults,
            workspace,
            pasteboard,
            window,
            screens,
            monitors,
            poster,
            layout,
            alerts,
            nullptr,
            nullptr,
            [this](SettingsSection section) { openedSettings.append(section); },
            {},
            {},
            777});
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [] { return HistoryLimits{}; }, pasteboard, scheduler, defaults, workspace, paths,
            temp.path() + QStringLiteral("/data/files"), runner, popup.get()});
        popup->setClipboardViewModel(history.get());
        popup->onPasteCompleted = [this](const QList<ClipboardEntry>& entries) {
            pasted.append(contents(entries));
        };
        view = std::make_unique<HistoryPopupViewState>(HistoryPopupViewState::Dependencies{
            *popup, *history, scheduler, defaults, screens, alerts, &cloud, nullptr});
    }

    void TearDown() override {
        view.reset();
        popup.reset();
        history.reset();
    }

    void setHistory(const QList<ClipboardEntry>& entries) {
        history->setEntries(entries);
        history->refreshFilteredEntries();
    }

    void show(HistoryPopupPresentationMode mode = HistoryPopupPresentationMode::standard) {
        popup->show(mode, *history);
    }

    QString idOf(const QString& content) const {
        return entryNamed(*history, content).id().toString(QUuid::WithoutBraces);
    }

    QString makeFile(const QString& name) {
        QDir().mkpath(temp.path() + QStringLiteral("/docs"));
        const QString path = temp.path() + QStringLiteral("/docs/") + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
        return path;
    }

    QTemporaryDir temp;
    FolderStoragePaths paths{temp.path()};
    ManualScheduler scheduler;
    RecordingHistoryStore store{scheduler};
    MemoryUserDefaults defaults;
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    ManualBackgroundRunner runner;
    MemoryPopupWindowHost window;
    MemoryScreenList screens;
    MemoryEventMonitors monitors;
    OwnEventLedger ledger{scheduler};
    MemorySyntheticKeyPoster poster{&ledger};
    TableKeyboardLayout layout = TableKeyboardLayout::usQwerty();
    RecordingPopupAlerts alerts;
    FakePopupCloud cloud;
    QList<SettingsSection> openedSettings;
    QList<QStringList> pasted;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
    std::unique_ptr<HistoryPopupViewState> view;
};

} // namespace zelko::testing
