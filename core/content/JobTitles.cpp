/*
 * Supplies the fixed list of public job titles, as a fresh copy for each caller.
 */
#include "content/JobTitles.h"

namespace mafia::content {

// The 28 titles all differ; a repeated one would be twice as likely in an even draw.
std::vector<std::string> JobTitles() {
    return {"Baker",      "Butcher",       "Blacksmith", "Carpenter",  "Farmer",    "Fisherman",
            "Tailor",     "Barber",        "Innkeeper",  "Postman",    "Librarian", "Teacher",
            "Gardener",   "Shopkeeper",    "Mechanic",   "Painter",    "Plumber",   "Milkman",
            "Florist",    "Cobbler",       "Brewer",     "Potter",     "Banker",    "Bus Driver",
            "Watchmaker", "Chimney Sweep", "Grocer",     "Electrician"};
}

}  // namespace mafia::content
