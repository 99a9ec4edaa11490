// The links: which targets are handed to the desktop, and what the user is told about the rest.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "gui/linklabel.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

class LinksTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        ASSERT_TRUE(m_files.isValid());
        m_realOpenUrl = std::exchange(LinkLabel::OpenUrl, [this](const QUrl& url) {
            m_opened.append(url);
            return m_desktopOpens;
        });
    }
    void TearDown() override {
        LinkLabel::OpenUrl = m_realOpenUrl;
        GuiFixture::TearDown();
    }

    // A file of the given name and content in a folder of its own; returns its path.
    QString MakeFile(const QString& name, const QByteArray& content,
                     QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_TRUE(file.setPermissions(permissions));
        return path;
    }

    QTemporaryDir m_files;
    QList<QUrl> m_opened;
    bool m_desktopOpens = true;
    std::function<bool(const QUrl&)> m_realOpenUrl;
};

// Which targets are allowed is the core's (util/linktarget_test.cpp); here, that an allowed one
// reaches the desktop as the address it means and a refused one is reported instead.
TEST_F(LinksTest, AllowedTargetsReachTheDesktopAndRefusedOnesAreReported) {
    const QString document = MakeFile(QStringLiteral("help page.html"), "<html></html>");
    const QString program = MakeFile(QStringLiteral("tool"), "#!/bin/sh\necho hi\n",
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Case {
        QString Target;
        QString Opened;  // the address handed to the desktop, if it is
        QString Refusal; // part of the message, if it is refused
    };
    const std::vector<Case> cases{
        {QStringLiteral("https://whyquit.com/joel/"),
         QStringLiteral("https://whyquit.com/joel/"),
         {}},
        {QStringLiteral(" www.example.org "), QStringLiteral("http://www.example.org"), {}},
        {QStringLiteral("mailto:ann@example.org?subject=Hi"),
         QStringLiteral("mailto:ann@example.org?subject=Hi"),
         {}},
        {document, QUrl::fromLocalFile(document).toString(), {}},
        {QUrl::fromLocalFile(document).toString(), QUrl::fromLocalFile(document).toString(), {}},
        {QUrl::fromLocalFile(document).toString(QUrl::FullyEncoded),
         QUrl::fromLocalFile(document).toString(),
         {}},
        {m_files.path(), QUrl::fromLocalFile(m_files.path()).toString(), {}},
        {program, {}, QStringLiteral("leads to a program or a desktop entry")},
        {QStringLiteral("javascript:alert(1)"), {}, QStringLiteral("is not a web address")},
    };
    for (const Case& c : cases) {
        m_opened.clear();
        m_errors.Messages.clear();
        const bool opened = LinkLabel::OpenTarget(c.Target);
        EXPECT_EQ(opened, c.Refusal.isEmpty()) << c.Target.toStdString();
        if (c.Refusal.isEmpty()) {
            ASSERT_EQ(m_opened.size(), 1) << c.Target.toStdString();
            EXPECT_EQ(m_opened[0].toString(), c.Opened);
            EXPECT_TRUE(m_errors.Messages.isEmpty()) << c.Target.toStdString();
        } else {
            EXPECT_TRUE(m_opened.isEmpty()) << c.Target.toStdString();
            ASSERT_EQ(m_errors.Messages.size(), 1) << c.Target.toStdString();
            EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr(c.Refusal.toStdString()));
        }
    }
}

TEST_F(LinksTest, ALinkTheDesktopCannotOpenIsReportedNotDropped) {
    Start();
    m_form->Program().Options->SetStr(omemLinks, "Forum,https://forum.example.org/\r\n");
    m_form->ApplyOptions();
    Select(kLinks);
    m_desktopOpens = false;
    auto& link = Get<LinkLabel>("Link1");
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_errors.Messages,
              QStringList{"The desktop could not open the link \"https://forum.example.org/\"."});

    // A target of several thousand characters is quoted only in part.
    LinkLabel::OpenTarget(QStringLiteral("https://example.org/") + QString(5000, QLatin1Char('a')));
    EXPECT_LT(m_errors.Messages.last().size(), 300);
}

} // namespace
} // namespace ashtally::testing
