#pragma once

namespace Services {

// Registers the ad service's components and settings so that content can name them. Safe to
// call more than once.
void RegisterContentTypes();

}  // namespace Services
