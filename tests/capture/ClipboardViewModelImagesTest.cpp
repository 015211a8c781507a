#include "ClipboardViewModelTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace zelko::testing {
namespace {

// Images copied from the clipboard are written to a private folder in the cache, which
// outlives the session; a copy goes away as soon as no entry needs it.
class ImagesTest : public ClipboardViewModelFixture {
protected:
    static constexpr QFileDevice::Permissions ownerAndOthers{
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
        QFileDevice::ExeOther};
    QString imagesFolder() const {
        return paths.cacheDirectory() + QLatin1Char('/') + ClipboardMonitor::imageFolderName;
    }
    QStringList imageFiles() const { return QDir(imagesFolder()).entryList(QDir::Files); }
    void copyImage(const QImage& image) {
        pasteboard.simulateImageCopy(image);
        scheduler.advance(ClipboardMonitor::pollInterval);
        runner.runAll();
    }
    // Noise does not compress: as a PNG it is larger than a stored copy may be.
    static QImage largeImage() {
        QImage image(1400, 1400, QImage::Format_RGB32);
        auto* random = QRandomGenerator::global();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            random->fillRange(line, image.width());
        }
        return image;
    }
};

TEST_F(ImagesTest, AnImageWithAStoredCopyLeavesNothingInTheImagesFolder) {
    makeModel();
    // A leftover of an earlier run that no entry refers to.
    ASSERT_TRUE(QDir().mkpath(imagesFolder()));
    QFile stray(imagesFolder() + QStringLiteral("/Screenshot old.png"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();

    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(qRgb(10, 20, 30));
    copyImage(small);
    ASSERT_EQ(model->entries().size(), 1);
    const auto& metadata = *model->entries()[0].fileMetadata();
    EXPECT_TRUE(metadata.isImage);
    ASSERT_TRUE(metadata.mirroredFileName.has_value());
    EXPECT_TRUE(model->fileURL(model->entries()[0]).has_value());
    EXPECT_TRUE(imageFiles().isEmpty()) << imageFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(ImagesTest, AnImageTooLargeToStoreStaysInTheCacheUntilItsEntryGoes) {
    makeModel();
    copyImage(largeImage());
    ASSERT_EQ(model->entries().size(), 1);
    const ClipboardEntry entry = model->entries()[0];
    const auto& metadata = *entry.fileMetadata();
    ASSERT_TRUE(metadata.isReferenceOnly);
    // Not the runtime folder, which is emptied at logout.
    EXPECT_TRUE(metadata.originalPath.startsWith(imagesFolder() + QLatin1Char('/')))
        << metadata.originalPath.toStdString();
    const QFileInfo file(metadata.originalPath);
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.permissions() & ownerAndOthers, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(imagesFolder()).permissions() & ownerAndOthers,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A new start keeps it: the entry still needs it.
    store.stored = model->entries();
    model.reset();
    makeModel();
    EXPECT_TRUE(QFileInfo::exists(metadata.originalPath));

    model->deleteEntry(model->entries()[0]);
    EXPECT_FALSE(QFileInfo::exists(metadata.originalPath));
}

} // namespace
} // namespace zelko::testing
