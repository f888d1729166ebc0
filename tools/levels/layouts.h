#pragma once

// The mechanisms whose set-up is more than a pattern of one code.

namespace quintaro::levels {

class Site;

void AddFlowerStrings(Site& site);
void AddGum(Site& site);
void AddConveyors(Site& site);
void AddFences(Site& site);
/// For a board in two halves: what leaves the bottom of one enters the top of the other.
void AddPortals(Site& site);

void AddAreas(Site& site);
void AddClouds(Site& site);
void AddDogs(Site& site);
void AddIceBears(Site& site);
void AddBones(Site& site);
void AddCoconutFields(Site& site);
void AddMachines(Site& site);
void AddWaferMakers(Site& site);
void AddRockets(Site& site);

}  // namespace quintaro::levels
