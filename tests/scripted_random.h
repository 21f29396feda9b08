// A random source for tests that hands out given draws in order and records
// the n that each draw was asked for.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace numcage::testing {

// Thrown when a stage asks for more draws than the script holds.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("scripted random source ran out of draws") {}
};

class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}

  std::uint32_t Below(std::uint32_t n) {
    if (used_ == draws_.size()) throw ScriptExhausted{};
    const std::uint32_t value = draws_[used_++];
    asked_.push_back(n);
    EXPECT_LT(value, n) << "scripted draw " << used_ - 1 << " is out of range";
    return value;
  }

  std::size_t used() const { return used_; }
  bool exhausted() const { return used_ == draws_.size(); }
  // The n of every draw made so far, in order.
  const std::vector<std::uint32_t>& asked() const { return asked_; }

 private:
  std::vector<std::uint32_t> draws_;
  std::size_t used_ = 0;
  std::vector<std::uint32_t> asked_;
};

}  // namespace numcage::testing
