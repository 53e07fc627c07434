#pragma once

namespace ruvo {

// Links every record of the economy messages (inventory, commodities, ledger, store, purchases,
// vanity items, piggy bank, subscriptions) into the program that calls it, so the wire model holds
// each of their types, also those that no code of the client names yet. The services start-up calls
// it where it registers the model.
void LinkEconomyRecords();

} // namespace ruvo
