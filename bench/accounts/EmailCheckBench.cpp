// The account screens' e-mail checks on a hostile text ("a" repeated, then "!") beside a valid address of
// the same length, in one run: a matcher that backtracks shows a hostile text far slower than the valid
// one (bar: 2 times). Both are the cap's own length (254), so the whole text goes through the matcher; a
// longer one would be refused by the length check alone.
#include "accounts/login/AccountTextRules.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Hostile(std::size_t length) { return std::string(length - 1, 'a') + "!"; }

// "aaa...a@example.com" of exactly `length` characters.
std::string Valid(std::size_t length) {
    const std::string domain = "@example.com";
    return std::string(length - domain.size(), 'a') + domain;
}

template <bool (*Check)(std::string_view)>
void Run(benchmark::State& state, const std::string& text) {
    bool ok = false;
    for (auto _ : state) {
        ok = Check(text);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["accepted"] = ok ? 1 : 0;
}

void BM_CodeScreenHostile(benchmark::State& s) { Run<&AccountTextRules::IsValidEmailOTP>(s, Hostile(s.range(0))); }
void BM_CodeScreenValid(benchmark::State& s) { Run<&AccountTextRules::IsValidEmailOTP>(s, Valid(s.range(0))); }
void BM_OnboardingHostile(benchmark::State& s) { Run<&AccountTextRules::IsValidEmailOnboarding>(s, Hostile(s.range(0))); }
void BM_OnboardingValid(benchmark::State& s) { Run<&AccountTextRules::IsValidEmailOnboarding>(s, Valid(s.range(0))); }

BENCHMARK(BM_CodeScreenHostile)->Arg(AccountTextRules::kMaxEmailLength);
BENCHMARK(BM_CodeScreenValid)->Arg(AccountTextRules::kMaxEmailLength);
BENCHMARK(BM_OnboardingHostile)->Arg(AccountTextRules::kMaxEmailLength);
BENCHMARK(BM_OnboardingValid)->Arg(AccountTextRules::kMaxEmailLength);

}  // namespace
