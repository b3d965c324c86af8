// Turns a manual's Markdown source into a PDF:
//   corvala_manual_writer SOURCE.md IMAGE_FOLDER OUTPUT.pdf TITLE
// Images named in the source are taken from IMAGE_FOLDER and fitted to the page width; every
// top-level chapter starts on a new page; pages are numbered. A missing image fails the build rather
// than leaving a gap in the manual.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "corvala_config.h"

namespace {

// The width of pictures on the page, in the document's own units (1/96 inch): a little narrower than
// the text on an A4 page inside the 2 cm margins that printing keeps (about 640).
constexpr double kPictureWidth = 570;

struct ImagePlace {
    int position = 0;
    int length = 0;
    QTextImageFormat format;
};

// Loads every image from the image folder and gives it its size on the page; returns the name of the
// first image that cannot be read.
QString PlaceImages(QTextDocument& document, const QDir& imageFolder) {
    std::vector<ImagePlace> places;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                places.push_back({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
            }
        }
    }
    for (ImagePlace& place : places) {
        const QImage image(imageFolder.filePath(place.format.name()));
        if (image.isNull()) {
            return place.format.name();
        }
        document.addResource(QTextDocument::ImageResource, QUrl(place.format.name()), image);
        const double width = std::min<double>(image.width(), kPictureWidth);
        place.format.setWidth(width);
        place.format.setHeight(width * image.height() / image.width());
        QTextCursor cursor(&document);
        cursor.setPosition(place.position);
        cursor.setPosition(place.position + place.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(place.format);
    }
    return {};
}

// Tables get room in their cells and thin rules between them.
void FrameTables(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setBorder(1);
            format.setBorderBrush(QColor(0x80, 0x80, 0x80));
            format.setBorderCollapse(true);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
    }
}

void StartChaptersOnNewPages(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1) {
            continue;
        }
        if (!first) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).mergeBlockFormat(format);
        }
        first = false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: corvala_manual_writer SOURCE.md IMAGE_FOLDER OUTPUT.pdf TITLE\n", stderr);
        return 2;
    }
    // A build has no display; fonts and images need only the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString imageFolder = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "corvala_manual_writer: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Noto Sans"), 10));
    document.setMarkdown(QString::fromUtf8(file.readAll()), QTextDocument::MarkdownDialectGitHub);
    if (const QString missing = PlaceImages(document, QDir(imageFolder)); !missing.isEmpty()) {
        std::fprintf(stderr, "corvala_manual_writer: %s names the image %s, which is not in %s\n", argv[1],
                     qPrintable(missing), argv[2]);
        return 1;
    }
    FrameTables(document);
    StartChaptersOnNewPages(document);

    QPdfWriter writer(output);
    writer.setTitle(QString::fromLocal8Bit(argv[4]));
    writer.setCreator(QStringLiteral("Corvala ") +
                      QString::fromLatin1(corvala::kVersion.data(), static_cast<qsizetype>(corvala::kVersion.size())));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    document.print(&writer);
    return 0;
}
