#pragma once

namespace UI::RateUs {

// Registers the rate-us screen and its stars for scene data.
void RegisterContentTypes();

}  // namespace UI::RateUs
