#pragma once
#include <string>

struct GenContext;

// ROUTES3.LIB of the example region: loops, out-and-backs and long hilly rides from every start
// location, some naming landmarks and at least one second crossing; their miles and feet are traced.
bool GenRoutes(GenContext& ctx, std::string& error);

// ROUTES3.LIB with 1500 traced routes over the capacity-sized road files already written in `dir`.
bool GenCapacityRoutes(const std::string& dir, std::string& error);
