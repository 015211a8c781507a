/*
 * Checks that parse turns an argument list into one action, the URLs to open and an error text. A
 * table compares all three results for each list, and a second test looks into the wording of the
 * error.
 */
#include "app/AppCommandLine.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(AppCommandLine, ReadsOptionsAndUrls) {
    using Action = AppCommandLine::Action;
    struct Case {
        QStringList arguments;
        Action action;
        QStringList urls;
    };
    const QString url = QStringLiteral("zelko://auth/apple?state=s");
    const Case cases[] = {
        {{}, Action::Run, {}},
        {{url}, Action::Run, {url}},
        {{QStringLiteral("ZELKO://auth/apple")}, Action::Run, {QStringLiteral("ZELKO://auth/apple")}},
        {{QStringLiteral("--help")}, Action::ShowHelp, {}},
        {{QStringLiteral("-h")}, Action::ShowHelp, {}},
        {{url, QStringLiteral("--help")}, Action::ShowHelp, {}},
        {{QStringLiteral("--version")}, Action::ShowVersion, {}},
        {{QStringLiteral("--frobnicate")}, Action::Fail, {}},
        {{QStringLiteral("-x")}, Action::Fail, {}},
        {{QStringLiteral("--helpme")}, Action::Fail, {}},
        // An unknown option is an error even after a URL, and before a valid option.
        {{url, QStringLiteral("--frobnicate"), QStringLiteral("--help")}, Action::Fail, {}},
        {{QStringLiteral("https://example.com")}, Action::Fail, {}},
        {{QStringLiteral("notes.txt")}, Action::Fail, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The first element is the program's name, as in argv, so the rows of the table leave it
        // out.
        const auto parsed = AppCommandLine::parse(QStringList{QStringLiteral("zelko")} + c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        // URLs are handed on only with Action::Run: a URL followed by --help yields ShowHelp and
        // an empty list.
        EXPECT_EQ(parsed.urls, c.urls);
        // An error text is present exactly when the action is Fail.
        EXPECT_EQ(parsed.error.isEmpty(), c.action != Action::Fail);
    }
}

TEST(AppCommandLine, NamesTheUnknownOption) {
    const auto parsed = AppCommandLine::parse({QStringLiteral("zelko"), QStringLiteral("--frobnicate")});
    EXPECT_TRUE(parsed.error.contains(QLatin1String("--frobnicate")));
}

} // namespace
} // namespace zelko
