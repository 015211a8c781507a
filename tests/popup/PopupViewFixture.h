#pragma once

// The popup's view state on the shared popup set-up, with a Cloud that answers file requests when
// the test lets it. Manual clock.
#include "popup/HistoryPopupViewState.h"
#include "popup/PopupBannerList.h"
#include "popup/PopupCloudState.h"
#include "popup/PopupTestHarness.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <gtest/gtest.h>

namespace zelko::testing {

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

class PopupViewFixture : public ::testing::Test, protected PopupTestHarness {
protected:
    void SetUp() override {
        buildPopup(
            {multiPaste, nullptr, [this](SettingsSection section) { openedSettings.append(section); }});
        session->pasteCompleted = [this](const QList<ClipboardEntry>& entries) {
            pasted.append(contents(entries));
        };
        view = std::make_unique<HistoryPopupViewState>(HistoryPopupViewState::Dependencies{
            *popup, *history, scheduler, defaults, screens, alerts, &cloud, &banners});
    }

    void TearDown() override {
        view.reset();
        tearDownPopup();
    }

    void setHistory(const QList<ClipboardEntry>& entries) {
        history->setEntries(entries);
        history->refreshFilteredEntries();
    }

    void show(HistoryPopupPresentationMode mode = HistoryPopupPresentationMode::standard) {
        popup->show(mode, *history, {}, {}, session);
    }

    QString idOf(const QString& content) const {
        return entryNamed(*history, content).id().toString(QUuid::WithoutBraces);
    }

    // The multi-paste options the controller opens; none unless a test sets it before SetUp.
    MultiPasteCoordinating* multiPaste = nullptr;
    FakePopupCloud cloud;
    PopupBannerList banners;
    QList<SettingsSection> openedSettings;
    // The session of the popup's showings through `show`.
    std::shared_ptr<PopupSession> session = std::make_shared<PopupSession>();
    QList<QStringList> pasted;
    std::unique_ptr<HistoryPopupViewState> view;
};

} // namespace zelko::testing
