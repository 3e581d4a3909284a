#pragma once
// The default catalogue shipped as Unit.XML beside the program.
class TManager;

// Appends the everyday groups and their units to the catalogue.
void FillDefaultCatalogue(TManager &manager);
