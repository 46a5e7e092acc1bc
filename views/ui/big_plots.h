#pragma once
#include <QPoint>

#include "views/big_readout.h"

class OptionHost;

// The route's plan and profile at full-screen size in the Big window.

// Big_Plan: shows the Big window with the enlarged plan (nothing when the track is empty).
void Open_Big_Plan(OptionHost& host);
// Big_profile: the same with the enlarged profile.
void Open_Big_Profile(OptionHost& host);

// A mouse press at `pixel` in the Big window's plan or profile: the distance and the climbing so far at
// the route point with an elevation nearest to it, in a read-out just above the pointer.
void Show_Big_Readout(OptionHost& host, BigView view, QPoint pixel);
