/*
 * Makes separately allocated spinners whose update just sums deltas into an angle; zero or
 * negative counts give none.
 */
#include "bench/spinner.h"

namespace bench {

void Spinner::OnSystemUpdate(float deltaTime) {
  angle_ += deltaTime;
}

std::vector<std::unique_ptr<Spinner>> MakeSpinners(std::int64_t count) {
  std::vector<std::unique_ptr<Spinner>> spinners;
  for (std::int64_t i = 0; i < count; ++i)
    spinners.push_back(std::make_unique<Spinner>());
  return spinners;
}

}  // namespace bench
