#pragma once

#include <stdexcept>

namespace rt {

// No window can be shown: there is no display, or SDL found only a driver
// that draws where nobody sees it.
class NoWindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
