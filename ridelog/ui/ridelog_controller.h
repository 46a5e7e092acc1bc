#pragma once

class OptionHost;

// Connects the main window's RideLog menu to the ride log: a chosen item starts (or creates) that log
// and opens RW_Log in front of the hidden main window until the option ends.
void AttachRideLogController(OptionHost& host);
