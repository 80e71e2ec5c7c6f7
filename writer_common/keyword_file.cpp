#include "writer_common/keyword_file.h"

#include "platform/text_file.h"
#include "writer_common/element_sets.h"

namespace kv3d {

bool writeKeywordFile(Conversion& conversion, TextFile& out, const KeywordFileSettings& settings,
                      const FileBody& body) {
    if (!conversion.log.open()) return false;
    // Messages of the conversion routine that read the data come first.
    conversion.log.carry(conversion.carriedMessages);
    conversion.carriedMessages.clear();
    conversion.writer.curves.clear();  // names read from this file's catalogue afresh

    bool ok = true;
    if (settings.registration != SetRegistration::None) {
        const bool registered =
            registerElementSets(conversion, conversion.catalogue.findMenu(settings.setMenu));
        if (settings.registration == SetRegistration::Anded) ok = registered;
    }

    BlockContext context{conversion, out, conversion.folder};
    ok = body(context) && ok;
    // A model read by this file's writer whose own keyword file was not written:
    // its conversion messages end up here.
    conversion.log.carry(conversion.carriedMessages);
    conversion.carriedMessages.clear();

    // The report also releases the set table; without a report it is released as
    // if no set had been used.
    reportUnusedSets(conversion, ok && settings.reportUnusedSets);
    conversion.log.restoreCursor();
    const bool logged = conversion.log.errorBlock(&out);
    return settings.resultHasSuccessFlag ? ok && logged : ok;
}

}  // namespace kv3d
