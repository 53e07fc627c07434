#pragma once

namespace ruvo {

// Links every record of the progression and reward messages into the program that calls it, so the
// wire model holds each of their types, also those that no code of the client names yet (a reply
// read by key, a server event that arrives once a handler for it exists). The services start-up
// calls it where it registers the model.
void LinkProgressionRecords();

} // namespace ruvo
