// The user's guide in each language names what the screen shows in it.

#include "UserGuide.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace
{

// Every text of the tool bar, the panels, the views, the density display and
// its dialog that a reader of the guide looks for on screen.
const char* const kScreenKeys[] = {
    // the first page and the tool bar
    "IPC Calculator Tool", "FishEye Calculator Tool", "switch to fisheye calculator tool",
    "switch to ipc calculator tool", "Setting", "Language", "english", "Portuguese", "Spanish", "About",
    "Min", "Close",
    // the IPC panel
    "Camera Information", "ModelSelect", "CameraMode:", "Target:", "InstallH:", "HDistance:", "InstallA:",
    "(The angle of the vertical direction)", "FDistance:",
    // the fisheye panel
    "FishDevice:", "TopInstall", "SideInstall", "ObjectHeight:", "ObjectDis:",
    // the views
    "3D View", "Side View", "Top View", "Height", "Length", "Area", "distance",
    // the density display and its dialog
    "LimpidValue", "PixelAmount", "explainPPM >", "Base real monitor 25PPM", "Object sense 63PPM",
    "Object discriminate 125PPM", "Distinguish details 250PPM",
};

// How each language speaks of rings, by language index.
const char* const kRingWords[] = { "\\bring", "\xE7\x8E\xAF" /* 环 */, "anel|an\xC3\xA9is", "anillo" };

// What a user needs to know of the IPC panel and the side view, one row a fact:
// a pattern for each language (by language index) that a guide must or must
// not match. A pattern's "." stays within one paragraph or list item.
struct GuideFact {
    const char* fact;
    const char* pattern[4];
    bool present;
};
const GuideFact kIpcFacts[] = {
    { "focal steps finer than the box shows", { "0[.,]01 ?(mm|\u6BEB\u7C73)", "0[.,]01 ?(mm|\u6BEB\u7C73)",
          "0[.,]01 ?(mm|\u6BEB\u7C73)", "0[.,]01 ?(mm|\u6BEB\u7C73)" }, false },
    { "the focal box keeps one decimal", { "one decimal", "\u4E00\u4F4D\u5C0F\u6570" /* 一位小数 */,
          "uma casa decimal", "un decimal" }, true },
    { "the focal arrows step 1 mm", { "(?<![\\d.,])1 mm", "(?<![\\d.,])1 \u6BEB\u7C73" /* 毫米 */,
          "(?<![\\d.,])1 mm", "(?<![\\d.,])1 mm" }, true },
    { "the focal slider's length a pixel", { "0\\.1 mm a pixel", "\u6BCF\u50CF\u7D20 ?0\\.1 ?\u6BEB\u7C73" /* 每像素 毫米 */,
          "0,1 mm por pixel", "0,1 mm por p\u00EDxel" }, true },
    { "the least tilt is half the vertical angle of view", { "half the vertical angle of view",
          "\u5782\u76F4\u89C6\u573A\u89D2\u7684\u4E00\u534A" /* 垂直视场角的一半 */,
          "metade do \u00E2ngulo de vis\u00E3o vertical", "mitad del \u00E1ngulo de visi\u00F3n vertical" }, true },
    { "a new mount height keeps the blind zone and moves the tilt", { "\\*\\*Mount height\\*\\*.*blind zone.*tilt",
          "\\*\\*\u5B89\u88C5\u9AD8\u5EA6\\*\\*.*\u76F2\u533A.*\u503E\u89D2" /* 安装高度 盲区 倾角 */,
          "\\*\\*Altura da c\u00E2mera\\*\\*.*zona cega.*inclina",
          "\\*\\*Altura de c\u00E1mara\\*\\*.*zona ciega.*inclina" }, true },
    { "Height and Length change together", { "\\*\\*Height\\*\\* and \\*\\*Length\\*\\*.*together",
          "\\*\\*\u9AD8\u5EA6\\*\\*\u548C\\*\\*\u957F\u5EA6\\*\\*.*\u4E00\u8D77" /* 高度 和 长度 一起 */,
          "\\*\\*Altura\\*\\* e \\*\\*Comprimento\\*\\*.*juntas",
          "\\*\\*Altura\\*\\* y \\*\\*Longitud\\*\\*.*juntos" }, true },
};

QString ReadSource(const QString& relative)
{
    QFile file(QStringLiteral(KW_SOURCE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QMap<QString, QString> ScreenTexts(int language)
{
    QMap<QString, QString> texts;
    QXmlStreamReader xml(ReadSource(QStringLiteral("resources/Lang_%1.xml").arg(language)));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Text") {
            const QXmlStreamAttributes attributes = xml.attributes();
            texts.insert(attributes.value("name").toString(), attributes.value("value").toString());
        }
    }
    return texts;
}

TEST(UserGuideText, NamesEveryScreenTextOfItsLanguageAndNoRingsForTheWallMount)
{
    int count = 0;
    const MkAppData::GuideLanguage* languages = MkAppData::GuideLanguages(&count);
    ASSERT_EQ(count, 4);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(languages[i].source);
        const QString guide = ReadSource(QStringLiteral("resources/guide/") + languages[i].source);
        const QMap<QString, QString> texts = ScreenTexts(languages[i].languageIndex);
        ASSERT_FALSE(guide.isEmpty());
        for (const char* key : kScreenKeys) {
            // A label's colon and a link's arrow are not part of its name.
            QString shown = texts.value(QString::fromUtf8(key)).trimmed();
            shown.remove(QRegularExpression(QStringLiteral("\\s*(>|:|\uFF1A)$")));
            ASSERT_FALSE(shown.isEmpty()) << key;
            EXPECT_TRUE(guide.contains(shown)) << key << " shows as \"" << shown.toStdString() << '"';
        }
        // Each sentence that names the wall mount, as its choice reads.
        const QString wall = texts.value(QStringLiteral("SideInstall"));
        const QRegularExpression sentenceEnd(QStringLiteral("[.!?]\\s|\u3002|\n"));
        const QRegularExpression ring(QString::fromUtf8(kRingWords[languages[i].languageIndex]),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        for (const QString& sentence : guide.split(sentenceEnd)) {
            if (sentence.contains(wall, Qt::CaseInsensitive)) {
                EXPECT_FALSE(sentence.contains(ring)) << sentence.toStdString();
            }
        }
    }
}

TEST(UserGuideText, TellsWhatTheFocalControlsTheTiltAndTheSideViewBoxesDo)
{
    int count = 0;
    const MkAppData::GuideLanguage* languages = MkAppData::GuideLanguages(&count);
    for (int i = 0; i < count; ++i) {
        const QString guide = ReadSource(QStringLiteral("resources/guide/") + languages[i].source);
        ASSERT_FALSE(guide.isEmpty()) << languages[i].source;
        for (const GuideFact& row : kIpcFacts) {
            const QRegularExpression pattern(QString::fromUtf8(row.pattern[languages[i].languageIndex]),
                QRegularExpression::UseUnicodePropertiesOption);
            ASSERT_TRUE(pattern.isValid()) << row.fact;
            EXPECT_EQ(guide.contains(pattern), row.present) << languages[i].source << ": " << row.fact;
        }
    }
}

}  // namespace
