#pragma once

#include "support/EntryTexts.h"
#include "support/QtPrinters.h"
#include "support/RandomRun.h"
#include "support/RandomUser.h"
#include "support/TypedTexts.h"

#include "platform/RecordedErase.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace testing_support {

// The fixture of a program's random-action test, over the program's window fixture `Window` (a
// BenchWindow) and its random user `User`, whose fields() are the value fields, each with the
// model value it holds. It plays a run on a fresh window and keeps, for the checks after each
// action, the model and the field texts the action started from, and the texts that Enter left
// in the fields. Every erase from a record is checked against the figure's own erase, and a
// difference fails the action it came in.
template <class Window, class User>
class RandomActionsFixture : public Window {
protected:
    using typename Window::Model;
    using Field = typename std::remove_cvref_t<decltype(std::declval<const User&>().fields())>::value_type;

    // Everything the program guarantees after any action.
    virtual void expectConsistentAfter(const PlayedAction& action) = 0;

    // Plays the run on a fresh window and checks after each action.
    void play(const RandomRun& run)
    {
        this->open(run.screen.c_str());
        User user(this->form(), run.seed);
        user_ = &user;
        std::vector<std::string> mismatches;
        platform::setEraseCheck([&mismatches](const std::string& figure, const std::string& difference) {
            mismatches.push_back(figure + ": " + difference);
        });
        rememberStart();
        playRandomRun(run, user, [&](const PlayedAction& action) {
            typedTexts_.forgetRewritten();
            expectConsistentAfter(action);
            for (const std::string& mismatch : mismatches)
                ADD_FAILURE() << "an erase from its record left otherwise than the figure's erase, " << mismatch;
            mismatches.clear();
            rememberStart();
        });
        platform::setEraseCheck({});
        user_ = nullptr;
    }

    const User& user() const { return *user_; }
    const std::vector<Field>& fields() const { return user_->fields(); }
    // The field whose own handler the action ran, or none.
    const Field* fieldOf(const PlayedAction& action) const
    {
        return action.field < 0 ? nullptr : &fields()[std::size_t(action.field)];
    }
    // The model the action started from.
    const Model& before() const { return before_; }
    // The texts that Enter left in the fields; each is forgotten once its field shows another.
    TypedTexts& typedTexts() { return typedTexts_; }

    // Enter in the action's field gave the value and the text expected, and the application's
    // error box where it was due.
    void expectEntered(const PlayedAction& action, const EnteredValue& expected)
    {
        const Field& field = *fieldOf(action);
        EXPECT_EQ(this->form().model.*field.value, expected.value) << field.name << " after Enter";
        EXPECT_EQ(field.edit->text(), expected.text) << field.name << " after Enter";
        EXPECT_EQ(user_->messages().size(), expected.errorBox ? 1u : 0u) << "error boxes";
    }

    // The action's spin click wrote the field's text as `written`, or did nothing at all: the
    // field keeps its value and text.
    void expectStepWritten(const PlayedAction& action, const QString& written)
    {
        const Field& field = *fieldOf(action);
        const QString text = field.edit->text();
        const bool unchanged = this->form().model.*field.value == before_.*field.value
                               && text == textsBefore_[std::size_t(action.field)];
        EXPECT_TRUE(unchanged || text == written)
            << field.name << " shows \"" << text.toStdString() << "\", not \"" << written.toStdString() << '"';
    }

    // A field's spin click or Enter changes no other field's value.
    void expectOtherFieldsKept(const PlayedAction& action)
    {
        forOtherFields(action, [this](const Field& field, std::size_t) {
            EXPECT_EQ(this->form().model.*field.value, before_.*field.value) << field.name;
        });
    }

    // Nor any other field's text.
    void expectOtherFieldTextsKept(const PlayedAction& action)
    {
        forOtherFields(action, [this](const Field& field, std::size_t i) {
            EXPECT_EQ(field.edit->text(), textsBefore_[i]) << field.name;
        });
    }

private:
    void rememberStart()
    {
        before_ = this->form().model;
        textsBefore_.clear();
        for (const Field& field : fields())
            textsBefore_.push_back(field.edit->text());
    }

    // Each field but the one whose handler the action ran, with its place in the list; none
    // where the action ran no field's handler.
    template <class Check>
    void forOtherFields(const PlayedAction& action, const Check& check)
    {
        if (action.field < 0)
            return;
        for (std::size_t i = 0; i < fields().size(); ++i)
            if (int(i) != action.field)
                check(fields()[i], i);
    }

    const User* user_ = nullptr;
    Model before_;
    std::vector<QString> textsBefore_;
    TypedTexts typedTexts_;
};

} // namespace testing_support
