#pragma once
#include <vector>

#include "osm/import_input.h"

// Gives the ways without a name of their own (WayInput::unnamed) the name a rider would look for, so the
// short unnamed pieces of main roads, their links and roundabouts keep the network whole:
// - a plain piece that continues a named road of its class end to end takes that road's name, and
//   passes it on to the next unnamed piece;
// - a link is "Link to <road>" after the road at its far end (in travel direction), else at its start;
// - a roundabout is "Roundabout at <road>" after the most important road it meets, else after the
//   nearest place within two miles, else "Roundabout";
// - any other piece is named by its class and the most important road it meets ("Minor road off
//   Main Street"), or by its class alone ("Secondary road").
// Unnamed pieces that join no named road are left out (counted), and so are unnamed residential and
// unclassified pieces that meet named roads at one place only (drives and stubs, not connections).
// Roundabouts and cycleways are kept whatever they meet.
void NameUnnamedWays(std::vector<WayInput>& ways, const std::vector<PlaceInput>& places,
                     ImportTally& leftOut);
