// How long the paste stroke takes to post: the "v" lookup in the current layout, the held
// modifiers, the XTest stroke and the round trip that confirms it. Needs an X display with
// XTEST (run under scripts/with-display); the stroke goes to whatever window has the focus.
#include "foundation/Clock.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11SyntheticKeyPoster.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace zelko;

namespace {

void postPaste(benchmark::State& state) {
    SystemClock clock;
    OwnEventLedger ledger(clock);
    X11SyntheticKeyPoster poster(ledger);
    X11KeyboardLayout layout;
    if (!poster.hasXTest()) {
        state.SkipWithError("no X display with XTEST");
        return;
    }
    for (auto _ : state) {
        const quint32 v = layout.keyCodeForCharacter(QStringLiteral("v")).value_or(KeyCodes::fallbackV);
        benchmark::DoNotOptimize(poster.postPaste(v));
    }
}
BENCHMARK(postPaste)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
