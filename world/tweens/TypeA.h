#pragma once

#include <array>

// Two whole numbers; only a diagnostic component converts these.
class TypeB {
public:
    std::array<int, 2> m_AB{};
    TypeB(int a, int b) : m_AB{a, b} {}
};

class TypeA {
public:
    int m_A = 0;
    int m_B = 0;
    TypeA() = default;
    explicit TypeA(const TypeB& b) : m_A(b.m_AB[0]), m_B(b.m_AB[1]) {}
};
