/*
 * Drives the help window as a user would, with real mouse clicks on links and buttons, and
 * compares the address, text and scroll position of its browser. Before each test init builds a
 * new temporary program folder with a copy of the help page, so a test may overwrite or delete the
 * page without touching the others. pagePath and pageUrl derive the expected addresses from that
 * folder. Tests that click inside the page first wait until the window is exposed, because the
 * click positions come from the laid out text.
 */
#include "help.h"
#include "testdictionary.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wordlist;

class TestHelp : public QObject
{
    Q_OBJECT

private:
    // Owns the folder on disk. Replacing the pointer in init deletes the folder of the test
    // before, with all its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;

    QString pagePath() const { return m_program + u"/nápověda/quorvil.htm"_s; }
    QUrl pageUrl(const QString& fragment = {}) const
    {
        // fromLocalFile encodes characters such as "<" and "á", so the result can be compared with
        // the browser's source. Without a fragment the address has no "#" part at all.
        QUrl url = QUrl::fromLocalFile(pagePath());
        if (!fragment.isEmpty())
            url.setFragment(fragment);
        return url;
    }

    // Clicks the link whose text starts with the caption, as the learner would.
    static void clickLink(QTextBrowser* web, const QString& caption)
    {
        const QTextCursor found = web->document()->find(caption);
        QVERIFY2(!found.isNull(), qPrintable(caption));
        QTextCursor inside(web->document());
        // One character into the link, so the point lies on the link and not on the edge it shares
        // with the text before it.
        inside.setPosition(found.selectionStart() + 1);
        // cursorRect gives viewport coordinates, which anchorAt and the click on the viewport
        // expect too. The link must be in the visible part of the page, since nothing scrolls
        // here.
        const QPoint at = web->cursorRect(inside).center();
        QVERIFY(!web->anchorAt(at).isEmpty());
        QTest::mouseClick(web->viewport(), Qt::LeftButton, {}, at);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Markup characters in the program folder show that its path never becomes markup.
        m_program = m_dir->filePath(u"a<b>c"_s);
        QVERIFY(QDir().mkpath(m_program + u"/nápověda"_s));
        // QUORVIL_ASSETS has to be a string literal, as it is joined with the file name at compile
        // time. The copy does not overwrite, so the target must not exist yet, which the new
        // folder ensures.
        QVERIFY(QFile::copy(QStringLiteral(QUORVIL_ASSETS "/quorvil.htm"), pagePath()));
        // Set anew for each test, because the folder of the previous one is gone.
        qputenv("QUORVIL_DIR", QFile::encodeName(m_program));
    }

    void windowAndControls()
    {
        help window;
        QCOMPARE(window.objectName(), u"help"_s);
        QCOMPARE(window.windowTitle(), u"Nápověda - Quorvil"_s);
        QVERIFY(window.isWindow());
        // Looks the browser up by its object name and compares the pointers, so the name and the
        // member must belong to the same widget.
        QCOMPARE(window.findChild<QTextBrowser*>(u"Web"_s), window.Web);
        QCOMPARE(window.findChild<QPushButton*>(u"Command1"_s)->text(), u"Zpět (v prohlížeči)"_s);
        QCOMPARE(window.findChild<QPushButton*>(u"Zavřít"_s)->text(), u"Zavřít"_s);
    }

    void opensThePageModeless()
    {
        help window;
        window.openHelpPage(m_program);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QCOMPARE(window.Web->source(), pageUrl());
        QCOMPARE(window.Web->documentTitle(), u"Nápověda - Quorvil"_s);
        QVERIFY(window.Web->toPlainText().contains(u"Vidadid – úprava slovníků"_s));

        QTest::mouseClick(window.zavrit, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // Closing only hides the window; the page stays loaded, on which reopening and its history
        // rely.
        QCOMPARE(window.Web->source(), pageUrl());
    }

    void backOnTheFirstPageDoesNothing()
    {
        help window;
        window.openHelpPage(m_program);
        const QString shown = window.Web->toPlainText();
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.Web->source(), pageUrl());
        QCOMPARE(window.Web->toPlainText(), shown);
        QVERIFY(window.isVisible());
    }

    void anchorLinkAndBack()
    {
        help window;
        window.openHelpPage(m_program);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickLink(window.Web, u"Didiv – tisk taháků"_s);
        QCOMPARE(window.Web->source(), pageUrl(u"didiv"_s));

        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.Web->source(), pageUrl());
        // The first Back has already reached the start of the history, so a second one must change
        // nothing.
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.Web->source(), pageUrl());
    }

    // Every link of the page leads to an anchor the page has, and Back returns from it.
    void everyLinkReturnsWithBack()
    {
        help window;
        window.openHelpPage(m_program);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTextDocument* page = window.Web->document();

        struct Link {
            QString href;
            int position;
        };
        QList<Link> links;
        QStringList anchors;
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                // Names are gathered in the same pass as the links but compared only afterwards,
                // because a link near the top may point to an anchor further down.
                anchors << format.anchorNames();
                // A link can be split into several fragments. One with the same target is skipped
                // if it starts at most one character after the last entry: after an entry at 10, a
                // start at 11 is skipped and a start at 12 is recorded.
                if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                    (links.isEmpty() || links.last().href != format.anchorHref() ||
                     links.last().position + 1 < fragment.position()))
                    links.append({format.anchorHref(), fragment.position()});
            }
        }
        // Without a minimum the loop below would pass even if no link were found.
        QVERIFY(links.size() >= 8);
        for (const Link& link : links) {
            QVERIFY2(link.href.startsWith(u'#'), qPrintable(link.href));
            const QString target = link.href.mid(1);
            QVERIFY2(anchors.contains(target), qPrintable(link.href));

            // Returns to the page without a fragment before each link. The same file is loaded, so
            // the positions gathered above still fit.
            window.navigate(pagePath());
            QTextCursor at(page);
            at.setPosition(link.position + 1);
            window.Web->setTextCursor(at);
            // The link may be far down the page. It is scrolled into view before its point is
            // taken, since the point is relative to what is visible.
            window.Web->ensureCursorVisible();
            const QPoint point = window.Web->cursorRect(at).center();
            QCOMPARE(window.Web->anchorAt(point), link.href);
            const QUrl before = window.Web->source();
            QTest::mouseClick(window.Web->viewport(), Qt::LeftButton, {}, point);
            QCOMPARE(window.Web->source(), pageUrl(target));
            QTest::mouseClick(window.Command1, Qt::LeftButton);
            QCOMPARE(window.Web->source(), before);
        }
    }

    void reopeningNavigatesAnewAndKeepsHistory()
    {
        // A second page gives the history two different addresses, so each Back shows which entry
        // it returned to.
        const QString other = m_program + u"/nápověda/dalsi.htm"_s;
        test::writeBytes(other, "<html><body><p>Další stránka</p></body></html>");
        help window;
        window.openHelpPage(m_program);
        window.navigate(other);
        QVERIFY(window.Web->toPlainText().contains(u"Další stránka"_s));
        QTest::mouseClick(window.zavrit, Qt::LeftButton);

        // Reopening adds an entry instead of clearing the history, which now holds help page,
        // other page, help page. The first Back therefore leads to the other page and the second
        // to the help page.
        window.openHelpPage(m_program);
        QVERIFY(window.isVisible());
        QCOMPARE(window.Web->source(), pageUrl());
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.Web->source(), QUrl::fromLocalFile(other));
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.Web->source(), pageUrl());
    }

    void reopeningTheSamePageLoadsItAfresh()
    {
        const auto longPage = [](const char* first) {
            return QByteArray("<html><body><p>") + first + "</p>" +
                   QByteArray(400, 'x').replace("x", "<p>řádek</p>") + "</body></html>";
        };
        test::writeBytes(pagePath(), longPage("Stará verze"));
        help window;
        window.openHelpPage(m_program);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* scroll = window.Web->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        QVERIFY(scroll->value() > 0);

        // The file changes while the window stays open at the same address. The new text appears
        // only if the page is read from disk again, and the view must start at the top.
        test::writeBytes(pagePath(), longPage("Nová verze"));
        window.openHelpPage(m_program);
        QVERIFY(window.Web->toPlainText().startsWith(u"Nová verze"_s));
        QCOMPARE(scroll->value(), 0);
    }

    void missingPageSaysSoInCzech()
    {
        QVERIFY(QFile::remove(pagePath()));
        help window;
        window.openHelpPage(m_program);
        QVERIFY(window.isVisible());
        // The folder name contains "<b>". The path can appear whole in the plain text only if it
        // was not taken for markup in the message.
        QCOMPARE(window.Web->toPlainText().trimmed(),
                 u"Stránka nápovědy nebyla nalezena: "_s + pagePath());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
