#pragma once

class OptionHost;
class Printers;

// Connects the main window's RideLog menu to the ride log: a chosen item starts (or creates) that log
// and opens RW_Log in front of the hidden main window until the option ends.
// Its charts open large in the Big window, whose Plot button prints them (kinds 5..7) on `printers`.
void AttachRideLogController(OptionHost& host, Printers& printers);
