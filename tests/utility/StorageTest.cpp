/*
 * Checks how text and data are encrypted, written to files and turned into JSON. The encryption is
 * compared with the `openssl` command, so that program must be installed. File tests work in a
 * `TempFolder`, with the persistent data path pointed into it before anything is stored. The last
 * test joins the parts: `DictSerializeUtil` loads and saves typed data as JSON files.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/Paths.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "utility/DictSerializeUtil.h"
#include "utility/EncryptHandler.h"
#include "utility/Engine.h"

namespace brimblet {
namespace {

namespace EncryptHandler = Zanq::Vokl::EncryptHandler;
namespace FileUtil = Wug::FileUtil;

TEST(EncryptHandler, AgreesWithOpenssl) {
    const test::TempFolder folder;
    // The key is the password's first eight bytes, filled up with zeros when it is shorter. A
    // character outside ASCII becomes one question mark, 3f, however many bytes it has in UTF-8.
    const std::pair<const char*, const char*> keys[]{{"abc", "6162630000000000"},
                                                     {"longer than eight", "6c6f6e6765722074"},
                                                     {"pä中ss", "703f3f7373000000"}};
    for (const auto& [password, key] : keys) {
        // "8 bytes!" fills one DES block exactly, so the padding has to add a whole further block.
        for (const std::string text : {"", "8 bytes!", R"({"name":"密钥"})"}) {
            FileUtil::WriteFile(folder / "clear", text);
            // OpenSSL 3 keeps single DES in its legacy provider, which must be named. `-a -A`
            // writes base64 without line breaks.
            const std::string command = fmt::format(
                "openssl enc -des-cbc -provider legacy -provider default -a -A -K {} -iv 51656e7769700000 "
                "-in {} -out {}",
                key, (folder / "clear").string(), (folder / "ciphered").string());
            ASSERT_EQ(std::system(command.c_str()), 0);
            const std::string ciphered = FileUtil::ReadFile(folder / "ciphered");
            EXPECT_EQ(EncryptHandler::Encrypt(password, text), ciphered);
            EXPECT_EQ(EncryptHandler::Decrypt(password, ciphered), text);
        }
    }
}

TEST(EncryptHandler, ReportsEveryFailureAlike) {
    // A wrong key, text that is not base64, and base64 holding three bytes where a block needs
    // eight must all end in the same message, so callers cannot tell the causes apart.
    for (const std::string& text : {EncryptHandler::Encrypt("other", "text"), std::string("no base64!"),
                                    std::string("QUJD"), std::string()}) {
        EXPECT_THAT([&] { EncryptHandler::Decrypt("key", text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("密钥错误,数据包解密失败.")));
    }
    // No text at all is not a failure, unlike an empty one.
    EXPECT_EQ(EncryptHandler::Decrypt("key", std::nullopt), "");
    // A leading UTF-8 byte order mark is dropped on the way back.
    EXPECT_EQ(EncryptHandler::Decrypt("key", EncryptHandler::Encrypt("key", "\xEF\xBB\xBFtext")), "text");
}

TEST(FileUtil, ARoundaboutPathDoesNotEscapeTheFolderRules) {
    const test::TempFolder folder;
    const test::LogCapture log;
    Paths::SetPersistentData(folder / "data");
    const std::vector<std::uint8_t> bytes{0, 255};

    // Three refused writes, one error each: a detour back into the assets, a path that leaves the
    // data folder through its parent, and a name that merely begins like the folder's.
    FileUtil::WriteFile(Paths::Assets() / "../../../bin/../share/games/brimblet/intruder", "text");
    FileUtil::WriteByte(folder / "data/../escaped", bytes);
    FileUtil::WriteByte(folder / "database", bytes);
    EXPECT_EQ(log.errors.size(), 3U);
    // Reading throws because the refused writes left no file behind.
    EXPECT_THROW(FileUtil::ReadFile(Paths::Assets() / "intruder"), std::runtime_error);
    EXPECT_THROW(FileUtil::ReadByte(folder / "escaped"), std::runtime_error);

    FileUtil::WriteByte(folder / "data/kept", bytes);
    EXPECT_EQ(FileUtil::ReadByte(folder / "data/kept"), bytes);
}

struct Shop {
    std::string name;
    std::vector<int> prices;
    std::map<int, bool> open;

    // `Self` may be const or not, so one list of fields can serve both writing and reading. The
    // order of the visits is the order in the JSON text.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("name", self.name);
        visit("prices", self.prices);
        visit("open", self.open);
    }
};

TEST(fsUtil, WritesCompactTextThatItReadsBackAndRefusesOtherShapes) {
    const std::string text = R"({"name":"a\"b","prices":[1,-2],"open":{"7":true}})";
    EXPECT_EQ(fsUtil::ToJson(fsUtil::ParseJson<Shop>(text)), text);
    // An unclosed object, an array for an object, a number for a string, 2^32, which does not fit
    // an int, and nesting so deep that plain recursion could exhaust the stack.
    for (const std::string& bad : {std::string("{"), std::string("[]"), std::string(R"({"name":1})"),
                                   std::string(R"({"prices":[4294967296]})"), std::string(100000, '[')}) {
        EXPECT_THROW(fsUtil::ParseJson<Shop>(bad), JsonError);
    }

    // Has no `Fields`, so writing it logs an error and gives an empty text instead of throwing.
    struct Unmarked {};
    const test::LogCapture log;
    EXPECT_EQ(fsUtil::ToJson(Unmarked{}), "");
    EXPECT_TRUE(log.Has("Serialized Type should be serializable: Unmarked"));
}

TEST(DictSerializeUtil, LoadsAndSavesEachTypeInAFileOfItsName) {
    using Shops = std::map<std::string, Shop>;
    const test::TempFolder folder;
    Paths::SetPersistentData(folder.Path());
    DictSerializeUtil& store = DictSerializeUtil::Instance();
    // Only the name is given; the missing fields stay empty, as the saved text below shows.
    FileUtil::WriteFile(store.GetFilePath<Shop>(), R"({"name":"corner"})");

    auto& shops = store.GetData<Shops>();
    // The map has no file yet and starts empty, so its first free text key is NewKey_1. Integer
    // keys start at 10001 instead.
    shops[*store.CreateKeyInstacne(shops)] = store.GetData<Shop>();
    store.Save<Shops>();
    EXPECT_EQ(FileUtil::ReadFile(folder / "DictDatas/Shops.json"),
              R"({"NewKey_1":{"name":"corner","prices":[],"open":{}}})");
    EXPECT_EQ(store.CreateKeyInstacne(Shop().open), 10001);
}

}  // namespace
}  // namespace brimblet
