#pragma once
// The numbers every benchmark uses: the window's first 25,000 and a fixed set
// of random numbers across its whole range.

#include <cstdint>
#include <random>
#include <vector>

namespace lirvano::bench {

inline std::vector<std::int32_t> FirstNumbers() {
    std::vector<std::int32_t> v(25000);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(i + 1);
    return v;
}

inline std::vector<std::int32_t> RandomNumbers() {
    std::mt19937 generator(20261215);  // fixed: the same numbers on every run
    std::uniform_int_distribution<std::int32_t> pick(1, 999999999);
    std::vector<std::int32_t> v(25000);
    for (auto& n : v) n = pick(generator);
    return v;
}

}  // namespace lirvano::bench
